#pragma once
// The mission log: the active missions in three tabs (all, main, side), each slot expanding to
// its description, with a claim button once the mission is done. Mission changes rebuild the
// current tab at once, shown or not.
#include "engine/scene/Template.h"
#include "framework/ui/MultiPanelMenu.h"

namespace Velkor::Gameplay::Missions {
class MissionManager;
}

class MissionMenu : public Velkor::UI::MultiPanelMenu {
    ENGINE_TYPE(MissionMenu)

public:
    static constexpr float CollapsedHeight = 220.f;

    engine::Handle<engine::GameObject> Menu;
    engine::Handle<engine::Transform> AllMissionList;
    engine::Handle<engine::Transform> MainMissionList;
    engine::Handle<engine::Transform> SideMissionList;
    engine::Template MissionSlot;

    void Awake() override;
    void Start() override;

    void Show();
    void Close() override;
    engine::GameObject* MenuObject() const override { return Menu.Get(); }

    void UpdateMissions(engine::Transform* parent, bool MainMission, bool SideMission);
    void ToggleExtendSlot(engine::Transform* slot);

private:
    void rebuild(int panelIdx);
    Velkor::Gameplay::Missions::MissionManager* manager();
    engine::Handle<Velkor::Gameplay::Missions::MissionManager> missionManager;
};
