#pragma once
// The offers in the player's reach and the one interaction button.
//
// Offers sit in one table in insertion order: a new key goes to the end, replacing an existing
// key keeps its place, removing one closes the gap. The button shows the offer just added or
// replaced, and after a removal the oldest offer left; it hides when the table is empty.
// A press (the button, or E on a keyboard) runs the shown offer two frames later and refreshes
// the button two frames after that.
//
// Keys are held as weak handles: an offer whose object has gone is dropped at the next refresh
// and is never run. The transcript gets "interact-offer LABEL" when the shown offer changes,
// "interact-offer none" when the button hides, and "interact-press LABEL" when an offer runs.
#include "Scripts/Manager/IInteractable.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

namespace Rivadan::Interaction {

class InteractionManager : public engine::Component {
    ENGINE_TYPE(InteractionManager)

public:
    struct Entry {
        std::function<void(IInteractable*)> onInteract;
        bool removeAfterInteract = false;
        Rivadan::Interaction::InteractType interactType = Rivadan::Interaction::InteractType::InteractObject;
        std::string InteractLabel;
    };

    // Editor data.
    engine::Handle<engine::ui::Button> InteractButton; // child 0: icon image, child 1: label text
    std::string InteractObjectIcon = "icon-interact";
    std::string InteractDialogueIcon = "icon-dialogue";
    std::string InteractEnterRoomIcon = "icon-enter";
    std::string InteractSleepIcon = "icon-sleep";
    std::string InteractPickupIcon = "icon-pickup";
    std::string InteractSkinIcon = "icon-skin";
    bool MobileInput = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void AddInteraction(std::function<void(IInteractable*)> onInteract, IInteractable* interactObject,
                        const std::string& InteractLabel, Rivadan::Interaction::InteractType interactType);
    void AddInteraction(std::function<void(IInteractable*)> onInteract, IInteractable* interactObject,
                        const std::string& InteractLabel, bool removeAfterInteract,
                        Rivadan::Interaction::InteractType interactType);
    void RemoveInteraction(IInteractable* interactObject);
    // The button's press.
    void OnInteract();

    IInteractable* lastInteractObject() const;
    std::size_t count() const { return Interactions.size(); }
    bool Has(IInteractable* interactObject) const;
    const Entry* Find(IInteractable* interactObject) const;
    // Keys in table order (those still alive).
    std::vector<IInteractable*> Keys() const;

private:
    struct Slot {
        engine::Handle<engine::Component> key;
        IInteractable* raw = nullptr; // read only while `key` is alive
        Entry entry;
    };
    void UpdateInteractionButton(IInteractable* interactObject = nullptr);
    void prune();
    int indexOf(IInteractable* interactObject) const;
    void shown(const std::string& label);
    engine::Routine IInteract();

    std::vector<Slot> Interactions;
    engine::Handle<engine::Component> last_;
    IInteractable* lastRaw_ = nullptr;
    std::string shownLabel_;
    bool shownAny_ = false;
    std::string reportedLabel_;
    bool reportedAny_ = false;
};

} // namespace Rivadan::Interaction
