#pragma once
// The season pass screen ("Hadiah Akhir Tahun"): the points, a bar, and one slot per checkpoint
// (every 100 points), each with a premium and a free reward that can be claimed once unlocked.
//   slot:   child 0 premium column, 1 free column, 2 threshold label (child 0 Text)
//   column: its own Button; child 0 icon (Image), 1 lock overlay, 2 claim Button, 3 count badge
//           (child 0 Text)
// A claim grants only when it marks something new, so a second press (or one during the first
// claim's effects) grants nothing. An item reward the storage cannot take is not marked: the
// player is told and claims it later. A skin the player already owns is marked claimed and its
// price is paid instead, with a popup saying so. Transcript: "pass-grant ..." per grant,
// "pass-claim-refused INDEX storage full".
#include "Scripts/EndYearPass/Gift.h"
#include "engine/core/Math.h"
#include "framework/ui/MenuController.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
namespace ui {
class Slider;
class Text;
} // namespace ui
} // namespace engine
class EndYearPassManager;

class EndYearPassMenu : public Velkor::UI::MenuController {
    ENGINE_TYPE(EndYearPassMenu)

public:
    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::ui::Text> GiftCountText;
    engine::Handle<engine::ui::Slider> GiftCountProgress;
    engine::Handle<engine::Transform> GiftSlotParent;
    engine::Color ClaimedIconColor{0.3f, 0.3f, 0.3f, 0.5f};
    std::string MoneyIcon = "Icon_Money";
    std::string GiftIcon = "Icon_Kado";
    engine::Handle<EndYearPassManager> Manager;
    std::vector<PassCheckpoint> Checkpoints;

    void Awake() override;
    void Start() override;

    void Show();
    void Hide();
    void Close() override { Hide(); }
    engine::GameObject* MenuObject() const override { return Menu.Get(); }
    void Help();
    void Claim(bool premium, int index, engine::Transform* icon);

    void UpdateSlots();
    // The badge text of a reward: 5000 money reads "5k", else the count.
    static std::string BadgeText(const Gift& gift);
    static std::string IconOf(const Gift& gift, const std::string& moneyIcon);

private:
    EndYearPassManager* manager();
    void grant(const Gift& gift, engine::Vector3 at);
};
