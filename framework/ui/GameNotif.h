#pragma once
// The toast bar: one short message at a time at the edge of the screen, tinted and sounded by
// its kind, with an optional icon, for a few seconds. One per scene; it registers as
// "GameNotif" at creation.
//
// Push hands back the toast's record, which the caller shapes in the same frame. There is no
// queue: every toast runs its own push routine, which waits a frame, then (with _WaitForUI)
// another frame and until no screen is shown (popups do not count), then _Delay seconds; it
// then sets the text and icon, a frame later the kind's colour and sound, and restarts the
// showing of the bar for _Duration seconds. Whichever toast gets there last is the one shown.
//
// A push on a toast bar that is not active in the scene (or with no toast bar at all) hands
// back an inert record: it takes the setters and nothing is ever shown.
//
// NotificationBar must be a child of the toast bar's object, not that object itself: hiding
// it would stop the bar's own routines. Its ContentSizeFitter, if any, is switched off while a
// new text is set and on again two frames later, so the bar takes the new text's size.
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "framework/ui/GameNotifInfo.h"

#include <functional>
#include <memory>
#include <string>

namespace Velkor::UI {

class MenuManager;

class GameNotif : public engine::Component {
    ENGINE_TYPE(GameNotif)

public:
    // Editor data.
    engine::Handle<engine::GameObject> NotificationBar;
    engine::Handle<engine::ui::Text> NotificationText;
    engine::Handle<engine::ui::Image> NotificationIcon;
    engine::Color NormalNotificationColor = engine::Color::white();
    engine::Color WarningNotificationColor = engine::Color::yellow();
    engine::Color ErrorNotificationColor = engine::Color::red();

    // The sound player: a toast's sound key, played at full volume without cooldown. The game
    // points it at its sound player at start-up; while it is empty toasts are silent.
    static std::function<void(const std::string& sound)> PlaySound;

    // PushNotification on the registered toast bar.
    static std::shared_ptr<GameNotifInfo> Push(std::string Message);
    std::shared_ptr<GameNotifInfo> PushNotification(std::string Message);

    void Awake() override;
    void Start() override;

private:
    engine::Routine IPush(std::shared_ptr<GameNotifInfo> info);
    engine::Routine IShowNotification(float duration);
    bool screenShown();
    void setFitting(bool on);
    void applyKind(const GameNotifInfo& info);

    engine::Coroutine NotificationShowRoutine;
    engine::Coroutine PushRoutine;
    engine::Handle<MenuManager> menu;
};

} // namespace Velkor::UI
