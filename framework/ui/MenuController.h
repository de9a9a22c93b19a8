#pragma once
// Base of every screen. A screen is open while `Active()`: its subclass opens it (Active set,
// root shown, the manager told through OnMenuShowed) and closes it through Close().
//
// Close() is virtual so that every way of closing a screen, the screen's own close control and
// a click on its dark background alike, runs the screen's own close and leaves Active, the
// manager's HasMenuShowed, the pointer and the player's controls the same.
#include "engine/scene/Component.h"

namespace Velkor::UI {

class MenuController : public engine::Component {
    ENGINE_TYPE(MenuController)

public:
    ~MenuController() override = 0;

    // World objects do not offer a locked screen.
    bool Locked = false;

    bool Active() const { return active_; }

    // Default close: hides the root, clears Active and tells the manager (OnMenuClosed).
    // Screens that undo more on close (listeners, context) override it and end the same way.
    virtual void Close();

    // The screen's root object, shown while it is open. By default the object of the first
    // Menu on this object or below it (inactive ones too), else this object. Screens that keep
    // their root in a field of their own return it.
    virtual engine::GameObject* MenuObject() const;

protected:
    // Every opening and closing passes here, and says so in the transcript, so a headless run
    // tells which screens the player saw.
    void SetActive(bool value);
    // The usual opening: Active set, the root shown, the manager told (OnMenuShowed).
    void Open();

private:
    bool active_ = false;
};

} // namespace Velkor::UI
