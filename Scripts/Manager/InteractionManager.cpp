/*
 * Keeps the table of offers and decides which one the button shows and a press runs. An accepted
 * offer, a removal and a cleanup each end in UpdateInteractionButton, which records the shown
 * offer in last_ and lastRaw_; a press reads that pair, so it runs what the button stands for.
 * LateUpdate compares the shown label with the last reported one and writes the transcript. Awake
 * registers the instance, so lookups depend on it having run.
 */
#include "Scripts/Manager/InteractionManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

namespace Rivadan::Interaction {

using namespace engine;

void InteractionManager::Awake() {
    Instance::Set(this);
}

// Without MobileInput the button is display only. The E key still works, because Update tests
// whether the button is active, not whether it is interactable.
void InteractionManager::Start() {
    if (auto* b = InteractButton.Get()) b->interactable = MobileInput;
}

void InteractionManager::Update() {
    // A keyboard's E is the button's press; only while the button is up.
    if (Application::platform() != RuntimePlatform::Android && Input::GetKeyDown("e")) {
        auto* b = InteractButton.Get();
        if (b && b->gameObject()->activeInHierarchy()) OnInteract();
    }
}

// The handle is tested before the raw pointer because a new object can be given a dead one's
// address and would otherwise match its old slot.
int InteractionManager::indexOf(IInteractable* key) const {
    for (std::size_t i = 0; i < Interactions.size(); ++i)
        if (Interactions[i].key && Interactions[i].raw == key) return int(i);
    return -1;
}

bool InteractionManager::Has(IInteractable* key) const {
    return key && indexOf(key) >= 0;
}

// The result points into the table, so use it before the next add, removal or refresh.
const InteractionManager::Entry* InteractionManager::Find(IInteractable* key) const {
    int i = key ? indexOf(key) : -1;
    return i < 0 ? nullptr : &Interactions[i].entry;
}

std::vector<IInteractable*> InteractionManager::Keys() const {
    std::vector<IInteractable*> out;
    for (auto& s : Interactions)
        if (s.key) out.push_back(s.raw);
    return out;
}

IInteractable* InteractionManager::lastInteractObject() const {
    return last_ ? lastRaw_ : nullptr;
}

void InteractionManager::prune() {
    std::erase_if(Interactions, [](const Slot& s) { return !s.key; });
}

void InteractionManager::AddInteraction(std::function<void(IInteractable*)> onInteract, IInteractable* key,
                                        const std::string& label, Rivadan::Interaction::InteractType type) {
    AddInteraction(std::move(onInteract), key, label, false, type);
}

void InteractionManager::AddInteraction(std::function<void(IInteractable*)> onInteract, IInteractable* key,
                                        const std::string& label, bool removeAfterInteract,
                                        Rivadan::Interaction::InteractType type) {
    Component* owner = IInteractable::AsComponent(key);
    // A null key ends here too, as its cast gives null.
    if (!owner) {
        Log::Error("InteractionManager: an offer needs a scene component as its key ('" + label + "')");
        return;
    }
    Entry entry{std::move(onInteract), removeAfterInteract, type, label};
    int i = indexOf(key);
    if (i >= 0)
        Interactions[i].entry = std::move(entry);
    else
        Interactions.push_back(Slot{owner, key, std::move(entry)});
    UpdateInteractionButton(key);
}

// Refreshes even when the key has no offer, and without a key the oldest is shown: with A, B, C in
// the table and C showing, removing A switches the button to B.
void InteractionManager::RemoveInteraction(IInteractable* key) {
    int i = key ? indexOf(key) : -1;
    if (i >= 0) Interactions.erase(Interactions.begin() + i);
    UpdateInteractionButton();
}

void InteractionManager::shown(const std::string& label) {
    shownAny_ = true;
    shownLabel_ = label;
}

// Reported once a frame, so a probe that withdraws and re-offers the same object in one step
// is no change.
void InteractionManager::LateUpdate() {
    // An offer whose object has gone leaves the button with it; while a screen is open no offer
    // stands over it (a screen that hides the player stops the probe that would withdraw them).
    bool stale = false;
    if (auto* menus = Instance::Find<Velkor::UI::MenuManager>(); menus && menus->HasMenuShowed()) {
        // Has to be read before the clear, or the emptied table would look unchanged and the
        // button would stay up.
        stale = !Interactions.empty();
        Interactions.clear();
    }
    for (const Slot& slot : Interactions)
        stale = stale || !slot.key;
    if (stale) UpdateInteractionButton();
    if (shownAny_ == reportedAny_ && shownLabel_ == reportedLabel_) return;
    reportedAny_ = shownAny_;
    reportedLabel_ = shownLabel_;
    Transcript::Write(shownAny_ ? "interact-offer " + shownLabel_ : std::string("interact-offer none"));
}

void InteractionManager::UpdateInteractionButton(IInteractable* key) {
    // Dead slots go first, so that index 0 below is the oldest living offer and an empty table
    // really means nothing to show.
    prune();
    auto* button = InteractButton.Get();
    if (Interactions.empty()) {
        last_.Reset();
        lastRaw_ = nullptr;
        if (button) button->gameObject()->SetActive(false);
        shownAny_ = false;
        shownLabel_.clear();
        return;
    }
    if (button) button->gameObject()->SetActive(true);
    int i = key ? indexOf(key) : 0;
    if (i < 0) i = 0;
    const Slot& target = Interactions[i];
    if (button) {
        Transform* t = button->transform();
        if (t->childCount() > 0)
            if (auto* icon = t->GetChild(0)->gameObject()->GetComponent<ui::Image>()) {
                switch (target.entry.interactType) {
                case InteractType::Dialogue:
                    icon->sprite = InteractDialogueIcon;
                    break;
                case InteractType::EnterRoom:
                    icon->sprite = InteractEnterRoomIcon;
                    break;
                case InteractType::Sleep:
                    icon->sprite = InteractSleepIcon;
                    break;
                case InteractType::Pickup:
                    icon->sprite = InteractPickupIcon;
                    break;
                case InteractType::Skin:
                    icon->sprite = InteractSkinIcon;
                    break;
                default:
                    icon->sprite = InteractObjectIcon;
                    break;
                }
            }
        if (t->childCount() > 1)
            if (auto* text = t->GetChild(1)->gameObject()->GetComponent<ui::Text>())
                text->text = target.entry.InteractLabel;
    }
    last_ = target.key;
    lastRaw_ = target.raw;
    shown(target.entry.InteractLabel);
}

void InteractionManager::OnInteract() {
    StartCoroutine(IInteract());
}

// The target is read after the two-frame wait, not at the press, so an offer that took over the
// button in between is the one that runs. If the table was emptied meanwhile, nothing does.
Routine InteractionManager::IInteract() {
    co_yield nullptr;
    co_yield nullptr;
    IInteractable* target = lastInteractObject();
    int i = target ? indexOf(target) : -1;
    if (i < 0 || !Interactions[i].entry.onInteract) co_return;
    if (!target->Interactable()) co_return; // withdrawn since the press
    // Copied out because the action may add or remove offers, which can move or destroy the slot
    // while it runs.
    auto action = Interactions[i].entry.onInteract;
    Handle<Component> keep = Interactions[i].key;
    Transcript::Write("interact-press " + Interactions[i].entry.InteractLabel);
    // Erased before the action runs, so an offer the action adds under the same key survives.
    // Clearing last_ makes a further press find no target until the next refresh.
    if (Interactions[i].entry.removeAfterInteract) {
        Interactions.erase(Interactions.begin() + i);
        last_.Reset();
        lastRaw_ = nullptr;
    }
    if (keep) action(target);
    co_yield nullptr;
    co_yield nullptr;
    UpdateInteractionButton();
}

} // namespace Rivadan::Interaction
