/*
 * Drives the ticket booth screen for one booth at a time. Show() subscribes to the booth's queue
 * event, and each event runs OnQueueUpdate(), which either draws a new random offer for the fisher
 * in front or shows a status line. OfferHours links display and check-in: an offer sets it above
 * zero, a status line sets it to zero, and ConfirmQueue() refuses at zero. The skin tabs are
 * filled by the two pickers when they are opened.
 */
#include "Scripts/UI/LoketMenu.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/InGameCurrency/Economy.h"
#include "Scripts/InGameCurrency/Money.h"
#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/Loket.h"
#include "Scripts/Storage/Inventory.h"
#include "Scripts/UI/SlotAccess.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "framework/core/InGameCurrencyExtension.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionManager.h"

using namespace engine;
using Velkor::Core::Extensions::InGameCurrencyExtension;
using Velkor::Data::LumboData;

namespace Rivadan::UI {

using Slots::show;

namespace {
GameObject* object(Transform* t) {
    return t ? t->gameObject() : nullptr;
}
template <std::size_t N> const char* pick(const std::array<const char*, N>& list) {
    // Relies on Random::Range leaving out its upper bound: for 13 names the index must be 0 to 12.
    return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(N)))];
}
} // namespace

LoketMenu::~LoketMenu() = default;

Loket* LoketMenu::CurrentLoket() const {
    return currentLoket.Get();
}

void LoketMenu::Awake() {
    Instance::Set(this);
    SkinPicker.Tag = "loket";
    GateSkinPicker.Tag = "gate";
}

void LoketMenu::Start() {
    inventory = Instance::Find<Inventory>();
    mission = Instance::Find<Velkor::Gameplay::Missions::MissionManager>();
}

void LoketMenu::unlisten() {
    // Has to run while currentLoket still points to the old booth, as the subscription is removed
    // from that booth's event.
    if (Loket* old = currentLoket.Get()) old->OnQueueUpdated.Remove(queueUpdated_);
    queueUpdated_ = {};
}

void LoketMenu::Show(Loket* loket) {
    if (!loket) return;
    unlisten();
    currentLoket = loket;
    // Cleared first, so that a booth with no entry in LumboInfos counts as having no cashier
    // instead of keeping the last booth's answer.
    loketHasCashier = false;
    queueUpdated_ = loket->OnQueueUpdated.Add(this, [this] { OnQueueUpdate(); });
    for (const auto& g : DisabledMenus)
        if (GameObject* o = g.Get()) o->SetActive(false);
    Open();
    Transcript::Write("screen loket " + std::to_string(loket->LocketIdx) + " opened");
    if (const auto* data = Instance::Find<LumboData>())
        if (loket->LocketIdx >= 0 && loket->LocketIdx < static_cast<int>(data->LumboInfos.size()))
            loketHasCashier = data->LumboInfos[static_cast<size_t>(loket->LocketIdx)].CashierRecruited;
    InitToolbar([this](int idx) { onPanelOpened(idx); });
    OpenPanel(0);
    OnQueueUpdate();
}

void LoketMenu::Close() {
    // Taken before the base class closes the screen; without it, closing a closed screen would
    // switch on menus this one had not hidden.
    const bool wasOpen = Active();
    unlisten();
    if (wasOpen) {
        for (const auto& g : DisabledMenus)
            if (GameObject* o = g.Get()) o->SetActive(true);
    }
    MultiPanelMenu::Close();
    if (!wasOpen) return; // closing a closed screen is no visit's end
    if (Loket* loket = currentLoket.Get())
        Transcript::Write("screen loket " + std::to_string(loket->LocketIdx) + " closed");
    OnClosed.Invoke();
}

void LoketMenu::onPanelOpened(int idx) {
    Loket* loket = currentLoket.Get();
    if (!loket) return;
    // Built on each opening of the tab, so the picker starts from the skin worn now. Tab 0 needs
    // nothing here because queue events refresh it.
    if (idx == 1) SkinPicker.Build(this, loket->Skin);
    if (idx == 2) GateSkinPicker.Build(this, loket->GateSkin);
}

void LoketMenu::showStatus(const std::string& text) {
    show(QueueInfoMenu.Get(), false);
    show(QueueNoneMenu.Get(), true);
    Slots::setText(Slots::child(object(QueueNoneMenu.Get()), {0, 0}), text);
    OfferName.clear();
    OfferJob.clear();
    // Zero hours is what makes ConfirmQueue() refuse while a status is shown.
    OfferHours = 0;
    if (const Loket* loket = currentLoket.Get())
        Transcript::Write("loket-status " + std::to_string(loket->LocketIdx) + " " + text);
}

void LoketMenu::OnQueueUpdate() {
    Loket* loket = currentLoket.Get();
    if (!loket) return;
    const Fisher* front = loket->FrontFisher();
    // A cashier outranks the rest, then comes a fisher still walking, then an empty queue. A call
    // that gets past this makes a new offer, even for the same fisher.
    if (!front || !loket->FirstFisherArrived || loketHasCashier) {
        showStatus(loketHasCashier ? CashierText : front ? WalkingText : EmptyText);
        return;
    }
    show(QueueInfoMenu.Get(), true);
    show(QueueNoneMenu.Get(), false);
    const int hours = Random::Range(1, 5);
    OfferName = front->IsFemale ? pick(FemaleNames) : pick(MaleNames);
    OfferJob = front->IsFemale ? pick(FemaleJobs) : pick(MaleJobs);
    OfferHours = hours;
    // The fee grows with the hours: a draw of 3 gives three times the hourly price shown in row 3.
    QueuePrice = hours * Economy::LOKET_ENTER_HOUR_PRICE;
    GameObject* panel = object(QueueInfoMenu.Get());
    Slots::setText(Slots::child(panel, {0, 1}), OfferName);
    Slots::setText(Slots::child(panel, {1, 1}), OfferJob);
    Slots::setText(Slots::child(panel, {2, 1}), std::to_string(hours) + " Jam");
    Slots::setText(Slots::child(panel, {3, 1}),
                   InGameCurrencyExtension::ToShortMoney(Economy::LOKET_ENTER_HOUR_PRICE));
    Slots::setText(Slots::child(panel, {5, 1}), InGameCurrencyExtension::ToShortMoney(QueuePrice));
    Transcript::Write("loket-offer " + std::to_string(loket->LocketIdx) + " " + front->Tag() + " " +
                      OfferName + " / " + OfferJob + " hours " + std::to_string(hours) + " price " +
                      std::to_string(QueuePrice));
}

void LoketMenu::ConfirmQueue() {
    Loket* loket = currentLoket.Get();
    // Only from the offer panel: a fisher at the booth, no cashier.
    if (!Active() || !loket || OfferHours <= 0 || loketHasCashier || !loket->FirstFisherArrived) return;
    const Fisher* front = loket->FrontFisher();
    if (!front) return;
    Transcript::Write("fisher-let-in " + front->Tag() + " by player hours " + std::to_string(OfferHours) +
                      " fee " + std::to_string(QueuePrice));
    // The handle from Start() is used if it is set; otherwise the manager is looked up now.
    if (auto* missions =
            mission ? mission.Get() : Instance::Find<Velkor::Gameplay::Missions::MissionManager>())
        missions->RegisterEvent("Loket_Service");
    loket->NextQueue();
    if (Money::Main) *Money::Main + QueuePrice;
    QueuePrice = 0;
}

void LoketMenu::UseCurrentSkin() {
    // The callbacks hold a handle, not a pointer: if the booth is gone by the time they run, the
    // first gives null and the second does nothing.
    Handle<Loket> held(currentLoket);
    SkinPicker.Use(
        this, [held]() -> const InventoryItem* { return held ? held->Skin : nullptr; },
        [held](const LoketSkinItem* skin) {
            if (Loket* l = held.Get()) l->SetSkin(skin);
        });
}

void LoketMenu::UseCurrentGateSkin() {
    Handle<Loket> held(currentLoket);
    GateSkinPicker.Use(
        this, [held]() -> const InventoryItem* { return held ? held->GateSkin : nullptr; },
        [held](const GateSkinItem* skin) {
            if (Loket* l = held.Get()) l->SetGateSkin(skin);
        });
}

} // namespace Rivadan::UI
