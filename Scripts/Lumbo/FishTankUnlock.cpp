/*
 * Turns a placeholder on a tank site into a working tank in exchange for money. Interact asks for
 * confirmation, Buy checks the money and adds the record entry, and Unlock shows the tank and
 * removes the placeholder. The manager also calls Unlock directly for tanks that are already
 * owned, without a payment.
 */
#include "Scripts/Lumbo/FishTankUnlock.h"

#include "Scripts/Data/FishTankData.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/FishTank.h"
#include "Scripts/Lumbo/FishTankManager.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/UI/ScreenShell.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/data/SaveBatch.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"
#include "framework/ui/MenuManager.h"

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

// Pass true only for a tank with no saved contents to wait for, as after a purchase. The
// placeholder is destroyed even if it has no tank.
void FishTankUnlock::Unlock(bool init) {
    if (FishTank* tank = Tank.Get()) {
        tank->gameObject()->SetActive(true);
        if (init) tank->Init();
    }
    engine::Destroy(gameObject());
}

// The price rises with the site's index: index 0 costs the base price, index 2 the base plus two
// increments. A missing manager or an unlisted placeholder counts as index 0.
int FishTankUnlock::Price() const {
    auto* m = Instance::Find<FishTankManager>();
    const int idx = m ? std::max(m->IndexOf(this), 0) : 0;
    return Economy::TERPAL_UNLOCK_PRICE + Economy::TERPAL_UNLOCK_PRICE_INCREMENT * idx;
}

void FishTankUnlock::Interact() {
    engine::Handle<FishTankUnlock> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, "Tambah Kolam",
        "Buka Kolam Pembesaran Ikan Baru Seharga " + InGameCurrencyExtension::ToMoney(Price()) + "?",
        TankIcon, "Buka", "Batal",
        [self] {
            // The popup can still be open after the placeholder has gone, so the handle is checked
            // before buying.
            if (FishTankUnlock* u = self.Get()) u->Buy();
        },
        [] {});
}

bool FishTankUnlock::Buy() {
    // Computed and checked again here, since the money may have changed while the popup was open.
    const int price = Price();
    auto* record = Instance::Find<Velkor::Data::FishTankData>();
    if (!Money::Main || *Money::Main < price || !record) {
        engine::Transcript::Write("tank-unlock-failed price " + std::to_string(price));
        Rivadan::UI::ScreenShell::ShortagePopup("Gagal",
                                                "Gagal Membuka Kolam Pembesaran Baru, Uangmu Tidak Cukup!");
        return false;
    }
    // The money and the tank land in one commit: a crash keeps both or neither.
    Velkor::Data::SaveBatch together;
    *Money::Main - price;
    Velkor::Data::FishTankData::FishTankInfo entry;
    entry.SkinKey = "TerpalDefault";
    entry.Capacity = 5;
    // The entry is appended, so it matches this site only because sites are offered in index
    // order.
    record->FishTanks.push_back(entry);
    record->Save();
    AudioManager::Play("Terpal_Unlock");
    auto* manager = Instance::Find<FishTankManager>();
    // Relies on the new entry already being counted, so that the following site is the one shown.
    if (manager) manager->UpdateUnlockers();
    // The event counts tanks from 1 while the transcript below uses the index: buying the second
    // tank registers FishTank_Unlock_2 and logs index 1.
    if (auto* mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
        mission->RegisterEvent("FishTank_Unlock_" + std::to_string(record->FishTanks.size()));
    if (auto* interaction = Instance::Find<Rivadan::Interaction::InteractionManager>())
        interaction->RemoveInteraction(this);
    MenuManager::Popup(PopupMenuType::Icon, "Kolam Terbuka", "Berhasil Membuka Kolam Pembesaran Baru!",
                       TankIcon);
    engine::Transcript::Write("tank-unlock " + std::to_string(record->FishTanks.size() - 1) + " price " +
                              std::to_string(price));
    // Comes last because it destroys the object this method runs on.
    Unlock(true);
    return true;
}
