#pragma once
// A display aquarium: repaired once for money, then its display slots are filled with fish from
// storage (the aquarium screen) and the fish put in swim inside it. Its model grows with its
// capacity. Saved in OtherData.Aquariums under Key.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

class InventoryItem;
class SwimmingFishArea;
namespace engine {
class GameObject;
class Transform;
} // namespace engine

class Aquarium : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Aquarium)

public:
    static constexpr int MAX_CAPACITY = 6;

    std::string Key = "Aquarium";
    float SpotRadius = 0.5f;
    int Capacity = 1;
    std::vector<const InventoryItem*> Fishs;
    std::vector<engine::Handle<engine::GameObject>> Visuals;
    engine::Handle<SwimmingFishArea> SwimmingFishs;
    // Height of the tank's floor in the aquarium's own space: the swim volume stands on it.
    float BaseHeight = 0.9f;

    void Awake() override;
    void Start() override;

    void SyncVisual();
    void UpdateFishs();
    void Save();
    bool Loaded() const { return loaded; }
    int FilledSlots() const;

    // The repair after "Perbaiki": false (and the top-up offer) when money is short.
    bool Repair();
    // The storage click of the screen's fish choice for display slot `slot`: one unit of the
    // item in storage slot `storageSlot` is taken first; only when that take succeeded does the
    // display slot change (its old fish going back to storage; a storage with no room for the
    // old fish gets the chosen one back and the slot stays). False when nothing changed.
    bool PutFromStorage(int slot, int storageSlot);
    // Takes the fish of display slot `slot` back into storage; false when it is empty or the
    // storage has no room (the fish then stays).
    bool TakeBack(int slot);

    std::string InteractLabel() const override { return "Aquarium"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::InteractObject;
    }
    void Interact() override;

private:
    // Saved keys that name no fish, by slot: written back as saved until the slot is filled.
    std::vector<std::string> unknownKeys_;
    void load();
    void hookSwimmers();
    void dress(engine::Transform* swimmer, int i);
    bool loaded = false;
};
