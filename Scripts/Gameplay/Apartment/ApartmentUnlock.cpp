/*
 * Ties the ownership of one apartment to its colliders. Start reads the saved keys and either
 * opens the apartment or locks it; a purchase reaches the same open() through Interact, the
 * popup's confirm button and Buy. Both paths ask Owned(), which answers false while there is no
 * user data, so an apartment without a record stays locked.
 */
#include "Scripts/Gameplay/Apartment/ApartmentUnlock.h"

#include "Scripts/Data/UserData.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Manager/InteractionManager.h"
#include "Scripts/UI/MarketMenu.h"
#include "engine/core/Transcript.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioManager.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>

using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

void ApartmentUnlock::Start() {
    Data = Instance::Find<Velkor::Data::UserData>();
    if (Owned()) {
        open();
    } else {
        setApartmentColliders(false);
        for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
            c->SetEnabled(true);
    }
}

bool ApartmentUnlock::Owned() const {
    return Data && std::find(Data->OwnedApartments.begin(), Data->OwnedApartments.end(), Key) !=
                       Data->OwnedApartments.end();
}

void ApartmentUnlock::Interact() {
    // The popup answers later, so its button holds a handle and does nothing if the sign is gone
    // by then.
    engine::Handle<ApartmentUnlock> self(this);
    MenuManager::Popup(
        PopupMenuType::IconButton, Name,
        "Beli Apartemen Disini Seharga " + InGameCurrencyExtension::ToMoney(Price) + "?", Icon, "Beli",
        "Batal",
        [self] {
            if (ApartmentUnlock* u = self.Get()) u->Buy();
        },
        [] {});
}

// Already owned and just paid both fall through to the sound and open(). Too little money, or no
// user data, returns false early and leaves the apartment locked. A balance equal to Price is
// enough.
bool ApartmentUnlock::Buy() {
    if (!Data) Data = Instance::Find<Velkor::Data::UserData>();
    if (Owned()) {
        engine::Transcript::Write("apartment-owned " + Key);
    } else if (Data && Money::Main && *Money::Main >= Price) {
        *Money::Main - Price;
        // Reached only when Owned() was false, so this adds no duplicate key. Save has to follow
        // the push, or the next Start would not find the key.
        Data->OwnedApartments.push_back(Key);
        Data->Save();
        engine::Transcript::Write("apartment-buy " + Key + " price " + std::to_string(Price));
    } else {
        engine::Transcript::Write("apartment-buy-failed " + Key + " price " + std::to_string(Price));
        MenuManager::Popup(PopupMenuType::TextButton, "Gagal",
                           "Gagal MembeliApartemen Disini, Uangmu Tidak Cukup!", "", "Topup Yuk", "Batal",
                           [] {
                               // Looked up when the button is pressed; with no market menu the
                               // press opens nothing.
                               if (auto* market = Instance::Find<MarketMenu>())
                                   market->Show(MarketMenu::ExchangeTab);
                           },
                           {});
        return false;
    }
    AudioManager::Play("Terpal_Unlock");
    if (auto* manager = Instance::Find<Rivadan::Interaction::InteractionManager>())
        manager->RemoveInteraction(this);
    open();
    return true;
}

void ApartmentUnlock::open() {
    setApartmentColliders(true);
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(false);
    gameObject()->SetActive(false);
}

void ApartmentUnlock::setApartmentColliders(bool on) {
    if (engine::GameObject* a = Apartment.Get())
        for (engine::Collider* c : a->GetComponents<engine::Collider>())
            c->SetEnabled(on);
}
