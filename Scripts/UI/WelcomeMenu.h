#pragma once
// Greets the player on the game's very first start and, after an update, opens the update
// notes (the other screen on panel 2). One frame after the scene starts it decides: on a first
// start it shows its panel and waits for Close; otherwise it offers the notes if the version
// changed and removes itself.
#include "framework/ui/MenuController.h"

#include <string>

class WelcomeMenu : public Velkor::UI::MenuController {
    ENGINE_TYPE(WelcomeMenu)

public:
    // The welcome panel; hidden until shown.
    engine::Handle<engine::GameObject> Menu;

    void Start() override;
    // Bound to the panel's button: hides the panel, offers the update notes, removes itself.
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

private:
    void decide();
    // Opens the notes and records the version when it changed since the last start.
    void offerUpdateLog();
};
