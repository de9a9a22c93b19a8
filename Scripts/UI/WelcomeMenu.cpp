/*
 * Decides after the scene starts whether the player sees the welcome, the update notes or neither.
 * Start defers to decide, which shows the welcome on the first open and otherwise offers the notes
 * and removes the object. When the welcome was shown, Close makes that offer instead, so the notes
 * come after the welcome.
 */
#include "Scripts/UI/WelcomeMenu.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/UI/OtherMenu.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

using Velkor::Data::OtherData;

void WelcomeMenu::Start() {
    engine::Handle<WelcomeMenu> self(this);
    // The decision runs a frame later, and the handle covers the object being destroyed in
    // between.
    Delay::NextFrame(this, [self] {
        if (self) self->decide();
    });
}

void WelcomeMenu::decide() {
    auto* data = Instance::Find<OtherData>();
    if (!data) {
        engine::Log::Error("WelcomeMenu: no settings record; no welcome");
        engine::Destroy(gameObject());
        return;
    }
    if (data->FirstOpen) {
        SetActive(true);
        if (auto* manager = Instance::Find<Velkor::UI::MenuManager>()) manager->OnMenuShowed(this);
        // Saved while the welcome is still open, so quitting before closing it doesn't bring it
        // back next time.
        data->FirstOpen = false;
        data->Save();
        if (Menu) Menu->SetActive(true);
        engine::Transcript::Write("Welcome: shown");
        return;
    }
    offerUpdateLog();
    engine::Destroy(gameObject());
}

void WelcomeMenu::offerUpdateLog() {
    auto* data = Instance::Find<OtherData>();
    if (!data) return;
    const std::string& version = engine::Application::version();
    if (data->LastPlayedVersion == version) return;
    if (auto* other = Instance::Find<OtherMenu>())
        other->Show(OtherMenu::UpdateLogPanel);
    else
        engine::Log::Error("WelcomeMenu: no other screen for the update notes");
    // Recorded whether or not the other screen was found, so the offer, or the error, comes once
    // per version.
    data->LastPlayedVersion = version;
    data->Save();
    engine::Transcript::Write("Welcome: update notes offered for " + version);
}

void WelcomeMenu::Close() {
    // Hide the panel first, so nothing of the welcome is left on screen while it goes.
    SetActive(false);
    if (Menu) Menu->SetActive(false);
    if (auto* manager = Instance::Find<Velkor::UI::MenuManager>()) manager->OnMenuClosed(this);
    engine::Transcript::Write("Welcome: closed");
    offerUpdateLog();
    engine::Destroy(gameObject());
}
