#pragma once
// The fishing screen (FishingMenu) on the map's menus layer:
//   Fishing                FishingMenu
//     IdleMenu             the cast controls: "Cast" ("LEMPAR", Space)
//     FishMenu             0 "Waiting" (the wait text and "Reel", "TARIK", Space)
//                          1 "PullGame": "PullBar" (the bar, "TargetArea" with its "Good" centre,
//                          "Arrow"), "Timer" (the time left, a fill), "Hint", "Tap" ("TARIK!")
// A press anywhere counts as a pull tap (FishingMenu reads the pointer), so nothing here catches
// the pointer but the buttons. The scene binds the cast and reel controls to its fishing controller.

namespace engine {
class Transform;
namespace ui {
class Button;
}
} // namespace engine
class FishingMenu;

namespace content {

struct FishingScreen {
    FishingMenu* menu = nullptr;
    engine::ui::Button* cast = nullptr;
    engine::ui::Button* reel = nullptr;
};

FishingScreen BuildFishingScreen(engine::Transform* menus);

} // namespace content
