/*
 * Shows toasts through two coroutines: IPush prepares one toast's text and look, then starts
 * IShowNotification, which hides, shows and again hides the bar. All pushes share the same bar,
 * text and icon. Callers get the record back before IPush reads it, so what they set in that frame
 * still counts.
 */
#include "framework/ui/GameNotif.h"

#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

namespace Velkor::UI {

std::function<void(const std::string&)> GameNotif::PlaySound;

std::shared_ptr<GameNotifInfo> GameNotif::Push(std::string Message) {
    if (auto* bar = Instance::Find<GameNotif>()) return bar->PushNotification(std::move(Message));
    engine::Log::Error("GameNotif.Push: no toast bar in the scene; '" + Message + "' is not shown");
    return std::make_shared<GameNotifInfo>(std::move(Message));
}

std::shared_ptr<GameNotifInfo> GameNotif::PushNotification(std::string Message) {
    auto info = std::make_shared<GameNotifInfo>(std::move(Message));
    if (!gameObject()->activeInHierarchy()) return info;
    // Holds the latest push only; earlier ones keep running.
    PushRoutine = StartCoroutine(IPush(info));
    return info;
}

void GameNotif::Awake() {
    Instance::Set<GameNotif>(this);
    if (NotificationBar.Get() == gameObject())
        engine::Log::Error("GameNotif '" + name() +
                           "': NotificationBar must be a child, not the bar's own object");
}

void GameNotif::Start() {
    menu = Instance::Find<MenuManager>();
}

bool GameNotif::screenShown() {
    // Looked up again while the handle is empty, so a manager registered after Start is still
    // found. Having none counts as no screen shown.
    if (!menu) menu = Instance::Find<MenuManager>();
    MenuManager* m = menu.Get();
    return m && m->HasMenuShowed();
}

void GameNotif::setFitting(bool on) {
    if (engine::GameObject* bar = NotificationBar.Get())
        if (auto* fitter = bar->GetComponent<engine::ui::ContentSizeFitter>()) fitter->SetEnabled(on);
}

void GameNotif::applyKind(const GameNotifInfo& info) {
    engine::Color color;
    const char* sound = nullptr;
    switch (info._Type) {
    case NotifType::Normal:
        color = NormalNotificationColor;
        sound = "Notif_Normal";
        break;
    case NotifType::Warning:
        color = WarningNotificationColor;
        sound = "Notif_Warning";
        break;
    case NotifType::Error:
        color = ErrorNotificationColor;
        sound = "Notif_Error";
        break;
    default:
        return; // an unknown kind keeps the colour and plays nothing
    }
    if (auto* text = NotificationText.Get()) text->color = color;
    // The toast's own sound wins; a Warning without one plays "Notif_Warning".
    if (PlaySound) PlaySound(info._Sound.empty() ? std::string(sound) : info._Sound);
}

engine::Routine GameNotif::IPush(std::shared_ptr<GameNotifInfo> info) {
    co_yield nullptr;
    if (info->_WaitForUI) {
        co_yield nullptr;
        auto noScreen = [this] { return !screenShown(); };
        co_yield engine::WaitUntil(noScreen);
    }
    co_yield engine::WaitForSeconds{info->_Delay};

    setFitting(false);
    if (auto* text = NotificationText.Get()) text->text = info->_Message;
    if (auto* icon = NotificationIcon.Get()) {
        icon->gameObject()->SetActive(!info->_Icon.empty());
        icon->sprite = info->_Icon;
    }
    co_yield nullptr;

    // Repeated because another toast's push may have switched fitting on during the frame just
    // waited.
    setFitting(false);
    applyKind(*info);
    // Otherwise the old showing would hide the new toast early: with 5 seconds, replaced after 3,
    // the bar would vanish about 2 seconds later.
    if (NotificationShowRoutine) StopCoroutine(NotificationShowRoutine);
    NotificationShowRoutine = StartCoroutine(IShowNotification(info->_Duration));
    co_yield nullptr;

    // IShowNotification keeps the bar hidden for one frame; waiting two turns fitting on after it
    // is back.
    co_yield nullptr;
    setFitting(true);
}

engine::Routine GameNotif::IShowNotification(float duration) {
    if (auto* bar = NotificationBar.Get()) bar->SetActive(false);
    co_yield nullptr;
    if (auto* bar = NotificationBar.Get()) bar->SetActive(true);
    co_yield engine::WaitForSeconds{duration};
    if (auto* bar = NotificationBar.Get()) bar->SetActive(false);
}

} // namespace Velkor::UI
