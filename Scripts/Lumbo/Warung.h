#pragma once
// The food stall of a pond site: cooks run in real time, turn ready, and wait to be collected
// into storage. The cooks live in the site's LumboData entry (whole seconds left) and cross a map
// change in memory as the message "Warung<idx>", catching up on the time away.
#include "Scripts/Manager/IInteractable.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

class FoodItem;
class WarungSkinItem;
namespace engine {
class Transform;
class GameObject;
} // namespace engine

class Warung : public engine::Component, public Rivadan::Interaction::IInteractable {
    ENGINE_TYPE(Warung)

public:
    struct CookInfo {
        engine::Handle<engine::Transform> FoodSlot;
        std::string FoodKey;
        int FoodIdx = 0;
        float CookTime = 5;
    };

    static constexpr float AUTOSAVE_SECONDS = 10.f;

    int WarungIdx = 0;
    const WarungSkinItem* Skin = nullptr;
    engine::Handle<engine::GameObject> Torn;
    engine::Handle<engine::GameObject> VCam;
    std::vector<CookInfo> Cooks;
    // The foods the stall makes, in menu order (the stall screen's list); filled from the
    // storage's foods when the scene leaves it empty.
    std::vector<const FoodItem*> Foods;
    float SaveTime = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void Cook(const FoodItem* food, int foodIdx, engine::Transform* slot = nullptr);
    void Save();
    void SetSkin(const WarungSkinItem* skin);
    void Exit();

    // Index of a food key in Foods, or -1.
    int GetFoodIdx(const std::string& foodKey) const;
    bool IsCooking(int foodIdx) const;
    bool IsReady(int foodIdx) const;
    // The stall screen's cook button: pays the price and starts the cook. False when the food
    // is already cooking, unknown, or the money is short.
    bool TryCook(int foodIdx);
    // The collect button: one unit into storage; the cook is removed only when storage took it.
    bool Collect(int foodIdx);

    bool Interactable() const override;
    std::string InteractLabel() const override { return "Warung"; }
    Rivadan::Interaction::InteractType InteractType() const override {
        return Rivadan::Interaction::InteractType::EnterRoom;
    }
    void Interact() override;

    static std::string MessageKey(int idx) { return "Warung" + std::to_string(idx); }
    // Whether a cross-scene message key is one MessageKey made.
    static bool IsMessageKey(const std::string& key) {
        constexpr std::string_view prefix = "Warung";
        return key.size() > prefix.size() && key.compare(0, prefix.size(), prefix) == 0 &&
               key.find_first_not_of("0123456789", prefix.size()) == std::string::npos;
    }

private:
    engine::Handle<engine::GameObject> hiddenPlayer; // the player's figure, hidden while the screen is open
    void writeRecord(bool save);
    // Saved cooks whose food the stall no longer makes: kept as saved and written back.
    std::vector<std::pair<std::string, int>> unknownCooks;
};
