#pragma once
// The "other" screen of a map, a tabbed screen:
//   panel 0 the emotes (EmoteUI), 1 authored content, 2 the update notes (its panel carries the
//   UpdateLogMenu), 3 the kept error logs, whose toolbar button is shown only in developer mode
//   ("DeveloperMode" in OtherData.UnlockedFeatures).
// A log slot is a button; child 1 the one-line text, child 2 the whole text (hidden); a click
// swaps them. The slots exist only while panel 3 is open.
#include "engine/scene/Template.h"
#include "framework/ui/MultiPanelMenu.h"

#include <string>

class UpdateLogMenu;
namespace Velkor::Data {
class OtherData;
}

class OtherMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(OtherMenu)

public:
    static constexpr int UpdateLogPanel = 2;
    static constexpr int DeveloperPanel = 3;
    static constexpr const char* DeveloperMode = "DeveloperMode";

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> ErrorLogList;
    engine::Template ErrorLogSlot;

    void Awake() override;
    void Start() override;

    void Show();
    // Show(), then panel idx; a panel that does not exist (or the developer panel outside
    // developer mode) leaves panel 0 open.
    void Show(int idx);
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void SyncLogs();
    void ToggleLogSlotExpand(engine::Transform* slot);
    void DevSettings();
    void CloseDevMode();

    int currentPanel() const { return CurrentPanelIdx; }
    static bool InDeveloperMode(const Velkor::Data::OtherData& data);

private:
    void onPanelOpened(int idx);
    void showDeveloperTab(bool shown);
    void clearLogs();
    UpdateLogMenu* updateLog() const;
};
