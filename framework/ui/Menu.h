#pragma once
// The component on a screen's root object: a dark background behind the screen while it is
// open, and the opening animation.
//
// Opening (the object enabled): the background left from an earlier opening goes; with
// DarkBackground a copy of DarkBG is made under the screen's parent, right behind the screen;
// with Animation, PlayAnimationAction gets the screen's transform.
// Closing (the object disabled, however it happens): the background goes and OnClosed is raised.
//
// With ClickBGToClose a click on the background closes the screen through its owner, the
// MenuController, exactly as its own close does (Active, HasMenuShowed, pointer and controls
// included). The owner is the listed screen of the menu manager whose root this is, else the
// nearest MenuController on this object or above. Without one, the root is hidden and the
// manager told, so the player never stays without controls.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>

namespace Velkor::UI {

class MenuController;

class Menu : public engine::Component {
    ENGINE_TYPE(Menu)

public:
    // Editor data. The background's root carries a button.
    engine::Template DarkBG;
    bool DarkBackground = true;
    bool Animation = true;
    bool ClickBGToClose = true;
    engine::Event<> OnClosed;

    // Installed once by the game at start-up.
    static std::function<void(engine::Transform*)> PlayAnimationAction;

    // The screen that owns this root (see above); null when there is none.
    MenuController* Controller() const;
    // The background made for the current opening, if any.
    engine::GameObject* background() const { return darkBG.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void closeFromBackground();

    engine::Handle<engine::GameObject> darkBG;
};

} // namespace Velkor::UI
