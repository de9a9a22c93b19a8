/*
 * Opens a tabbed screen and keeps its log panel in step with the developer flag stored in
 * OtherData. Show installs the toolbar callback, shows or hides the developer button by that flag
 * and opens panel 0; onPanelOpened then fills the log list or starts the update notes when their
 * panel comes up. Clearing the logs or leaving the mode changes and saves OtherData first, then
 * brings the slots in line. OtherData is looked up afresh at each use, and a scene without it
 * behaves as outside developer mode.
 */
#include "Scripts/UI/OtherMenu.h"

#include "Scripts/Data/OtherData.h"
#include "Scripts/UI/DeveloperTools.h"
#include "Scripts/UI/ScreenShell.h"
#include "Scripts/UI/SlotAccess.h"
#include "Scripts/UI/UpdateLogMenu.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Layout.h"
#include "framework/core/VelkorTransformExtension.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"

#include <algorithm>

using Rivadan::UI::Slots::buttonAt;
using Rivadan::UI::Slots::child;
using Velkor::Data::OtherData;
using Velkor::UI::MenuManager;
using Velkor::UI::PopupMenuType;

namespace {

// Does nothing for a null transform or one without a fitter, so delayed callers can pass what an
// emptied handle gives.
void setFitter(engine::Transform* t, bool on) {
    if (auto* f = t ? t->GetComponent<engine::ui::ContentSizeFitter>() : nullptr) f->SetEnabled(on);
}

// A logged line quotes outside text (keys, names, file contents): it is drawn as it is, never
// read as mark-up. Only the trace's own colour wrapper is taken off.
void setPlainText(engine::GameObject* g, std::string line) {
    // Each tag is erased once, at its last occurrence, so an equal tag earlier in the line stays
    // visible as text. The line is a copy, so the stored log keeps its tags.
    for (const std::string tag : {"<color=#993300>", "</color>"})
        if (auto at = line.rfind(tag); at != std::string::npos) line.erase(at, tag.size());
    if (auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr) {
        t->richText = false;
        t->text = line;
    }
}

} // namespace

bool OtherMenu::InDeveloperMode(const OtherData& data) {
    const auto& f = data.UnlockedFeatures;
    return std::find(f.begin(), f.end(), DeveloperMode) != f.end();
}

void OtherMenu::Awake() {
    Instance::Set<OtherMenu>(this);
    Rivadan::UI::ScreenShell::RegisterTabScreen<OtherMenu>();
}

void OtherMenu::Start() {
    // In developer mode the engine's errors are kept for the developer tab.
    auto* data = Instance::Find<OtherData>();
    // Connect here has its counterpart in the End call of CloseDevMode.
    if (data && InDeveloperMode(*data))
        if (auto* tools = Instance::Find<DeveloperTools>()) tools->Connect();
}

UpdateLogMenu* OtherMenu::updateLog() const {
    // A short panel list, an empty entry and a panel without the component all give null, which
    // onPanelOpened logs.
    if (static_cast<int>(Panels.size()) <= UpdateLogPanel || !Panels[UpdateLogPanel]) return nullptr;
    return Panels[UpdateLogPanel]->GetComponent<UpdateLogMenu>();
}

void OtherMenu::showDeveloperTab(bool shown) {
    if (static_cast<int>(ToolbarButtons.size()) > DeveloperPanel && ToolbarButtons[DeveloperPanel])
        ToolbarButtons[DeveloperPanel]->gameObject()->SetActive(shown);
}

void OtherMenu::Show() {
    Open();
    engine::Handle<OtherMenu> self(this);
    InitToolbar([self](int idx) {
        if (self) self->onPanelOpened(idx);
    });
    auto* data = Instance::Find<OtherData>();
    // Set on each opening, because the flag can change between two of them.
    showDeveloperTab(data && InDeveloperMode(*data));
    OpenPanel(0);
    engine::Transcript::Write("Other: opened");
}

void OtherMenu::Show(int idx) {
    // Panel 0 opens before idx is checked, which is why a refused index leaves it showing. The
    // developer panel needs its own test below, as hiding its toolbar button does not stop a
    // direct call.
    Show();
    auto* data = Instance::Find<OtherData>();
    const bool developer = data && InDeveloperMode(*data);
    if (idx < 0 || idx >= static_cast<int>(Panels.size()) || (idx == DeveloperPanel && !developer)) {
        engine::Log::Warning("OtherMenu: there is no panel " + std::to_string(idx) + " to open");
        return;
    }
    OpenPanel(idx);
}

void OtherMenu::Close() {
    // Tested ahead of the base Close, while CurrentPanelIdx still names the panel in view.
    if (CurrentPanelIdx == DeveloperPanel) clearLogs();
    MenuController::Close();
    engine::Transcript::Write("Other: closed");
}

void OtherMenu::onPanelOpened(int idx) {
    engine::Transcript::Write("Other: panel " + std::to_string(idx));
    if (idx == DeveloperPanel) SyncLogs();
    if (idx == UpdateLogPanel) {
        if (UpdateLogMenu* notes = updateLog())
            notes->Show();
        else
            engine::Log::Error("OtherMenu: panel 2 has no update notes");
    }
}

void OtherMenu::clearLogs() {
    if (engine::Transform* list = ErrorLogList.Get()) VelkorTransformExtension::ClearChild(list);
}

void OtherMenu::SyncLogs() {
    engine::Transform* list = ErrorLogList.Get();
    if (!list || !ErrorLogSlot) {
        engine::Log::Error("OtherMenu: no log list or log slot template");
        return;
    }
    // Clearing before the data lookup leaves the list empty, not stale, when there is no
    // OtherData.
    clearLogs();
    auto* data = Instance::Find<OtherData>();
    if (!data) return;
    engine::Handle<OtherMenu> self(this);
    for (const std::string& line : data->DebugLogs) {
        engine::GameObject* slot = engine::Instantiate(ErrorLogSlot, list);
        if (!slot) continue;
        slot->SetActive(true);
        // Both children get the whole line; which of them is active decides how much is seen.
        setPlainText(child(slot, {1}), line);
        setPlainText(child(slot, {2}), line);
        if (auto* button = buttonAt(slot)) {
            button->onClick.RemoveAllListeners();
            engine::Handle<engine::Transform> s(slot->transform());
            button->onClick.AddListener([self, s] {
                if (self && s) self->ToggleLogSlotExpand(s.Get());
            });
        }
    }
    engine::Handle<engine::Transform> l(list);
    // The list's fitter goes on a frame later, with the new slots in place; the handle covers a
    // list destroyed by then.
    Delay::NextFrame(this, [l] { setFitter(l.Get(), true); });
}

void OtherMenu::ToggleLogSlotExpand(engine::Transform* slot) {
    if (!slot) return;
    engine::Transform* list = ErrorLogList.Get();
    // Both fitters are off during the swap and come back from the inside out: the slot's on the
    // next frame, the list's one frame after that. The list then measures a slot whose own fitter
    // is already on.
    setFitter(slot, false);
    setFitter(list, false);
    engine::GameObject* collapsed = child(slot->gameObject(), {1});
    engine::GameObject* expanded = child(slot->gameObject(), {2});
    // The one-line child records the state: while it is active the click expands, otherwise it
    // collapses.
    const bool expand = collapsed && collapsed->activeSelf();
    if (collapsed) collapsed->SetActive(!expand);
    if (expanded) expanded->SetActive(expand);
    engine::Handle<engine::Transform> s(slot), l(list);
    engine::Handle<OtherMenu> self(this);
    Delay::NextFrame(this, [self, s, l] {
        setFitter(s.Get(), true);
        if (self) Delay::NextFrame(self.Get(), [l] { setFitter(l.Get(), true); });
    });
}

// The second button is a choice here and not a cancel: leaveDialog is passed as the decline
// action. Both follow-up dialogs ask again before anything is deleted.
void OtherMenu::DevSettings() {
    engine::Handle<OtherMenu> self(this);
    auto clearDialog = [self] {
        MenuManager::Popup(
            PopupMenuType::TextButton, "Bersihkan Log",
            "Bersihkan log error? anda tidak bisa membatalkan hal ini nanti", "", "Bersihkan", "Batal",
            [self] {
                // Clearing and saving work even if the menu is gone by the time of the click; only
                // the redraw needs it.
                auto* data = Instance::Find<OtherData>();
                if (!data) return;
                data->DebugLogs.clear();
                data->Save();
                engine::Transcript::Write("Other: error logs cleared");
                if (self) self->SyncLogs();
            },
            [] {});
    };
    auto leaveDialog = [self] {
        MenuManager::Popup(
            PopupMenuType::TextButton, "Developer Mode",
            "Matikan mode developer? ini akan menghapus log error yang ada.", "", "Matikan", "Batal",
            [self] {
                if (self) self->CloseDevMode();
            },
            [] {});
    };
    MenuManager::Popup(PopupMenuType::TextButton, "Developer Mode",
                       "Kamu berada di mode developer, kamu bisa menghapus log error ataupun mematikan mode "
                       "disini",
                       "", "Bersihkan Log", "Matikan Mode", clearDialog, leaveDialog);
}

void OtherMenu::CloseDevMode() {
    auto* data = Instance::Find<OtherData>();
    if (!data || !InDeveloperMode(*data)) return;
    auto& f = data->UnlockedFeatures;
    // Removes every copy of the flag, as one left over would keep InDeveloperMode true.
    f.erase(std::remove(f.begin(), f.end(), DeveloperMode), f.end());
    data->DebugLogs.clear();
    data->Save();
    if (auto* tools = Instance::Find<DeveloperTools>()) tools->End();
    clearLogs(); // the logs are gone; their slots go with them
    showDeveloperTab(false);
    // Leaves the developer panel, whose toolbar button has just been hidden.
    OpenPanel(1);
    engine::Transcript::Write("Other: developer mode off");
}
