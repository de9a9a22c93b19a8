/*
 * Builds mission slots from the manager's data and lets the player expand a slot or claim its
 * mission. Opening a panel and OnMissionUpdated both lead to rebuild, which picks a list and a
 * filter and has UpdateMissions replace all slots of that list. Whether a slot is expanded is
 * recorded only in the slot object, so a rebuild loses it. The manager is looked up when first
 * needed and kept in a handle, which manager() fills again if it is empty.
 */
#include "Scripts/UI/MissionMenu.h"
#include "Scripts/UI/SlotAccess.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionInfo.h"
#include "framework/missions/MissionManager.h"

#include <algorithm>
#include <cmath>

using Velkor::Gameplay::Missions::MissionManager;

using Rivadan::UI::Slots::child;

void MissionMenu::Awake() {
    Instance::Set<MissionMenu>(this);
}

MissionManager* MissionMenu::manager() {
    if (!missionManager) missionManager = Instance::Find<MissionManager>();
    return missionManager.Get();
}

void MissionMenu::Start() {
    manager();
    engine::Handle<MissionMenu> self(this);
    MissionManager::OnMissionUpdated.Add(this, [self] {
        if (self) self->rebuild(self->CurrentPanelIdx);
    });
}

void MissionMenu::Show() {
    Open();
    engine::Handle<MissionMenu> self(this);
    InitToolbar([self](int idx) {
        if (self) self->rebuild(idx);
    });
    // The panel opens one frame after Open(), so the menu may be gone by then and the handle is
    // tested first.
    Delay::NextFrame(this, [self] {
        if (!self) return;
        // Every opening starts on a fresh all-missions list.
        self->CurrentPanelIdx = -1;
        self->OpenPanel(0);
    });
}

void MissionMenu::Close() {
    MenuController::Close();
}

// Panel 0 takes both kinds of mission and panel 1 only the main ones; any other index falls to the
// side list.
void MissionMenu::rebuild(int panelIdx) {
    if (panelIdx == 1)
        UpdateMissions(MainMissionList.Get(), true, false);
    else if (panelIdx == 0)
        UpdateMissions(AllMissionList.Get(), true, true);
    else
        UpdateMissions(SideMissionList.Get(), false, true);
}

void MissionMenu::UpdateMissions(engine::Transform* parent, bool MainMission, bool SideMission) {
    MissionManager* missions = manager();
    if (!parent || !MissionSlot || !missions) {
        engine::Log::Error("MissionMenu: no list, slot template or mission manager to build from");
        return;
    }
    for (int i = 0; i < parent->childCount(); ++i) {
        parent->GetChild(i)->gameObject()->SetActive(false);
        engine::Destroy(parent->GetChild(i)->gameObject());
    }
    engine::Handle<MissionMenu> self(this);
    // Adds one slot, or none when the manager has no info for the key. The child paths into the
    // template are 0/0 icon, 1/0 title, 2/0 claim button and 3 description; a part that is absent
    // is skipped.
    auto add = [&](const Velkor::Data::MissionDataInfo& d) {
        const auto* info = missions->GetInfo(d.MissionKey);
        if (!info) return;
        engine::GameObject* slot = engine::Instantiate(MissionSlot, parent);
        slot->SetActive(true);
        if (auto* icon =
                child(slot, {0, 0}) ? child(slot, {0, 0})->GetComponent<engine::ui::Image>() : nullptr)
            icon->sprite = info->Icon;
        if (auto* title =
                child(slot, {1, 0}) ? child(slot, {1, 0})->GetComponent<engine::ui::Text>() : nullptr)
            title->text = info->Title;
        engine::GameObject* description = child(slot, {3});
        if (auto* text = description ? description->GetComponent<engine::ui::Text>() : nullptr)
            text->text = info->Description;
        if (description) description->SetActive(false);
        engine::Handle<engine::Transform> slotHandle(slot->transform());
        if (auto* button = slot->GetComponent<engine::ui::Button>())
            button->onClick.AddListener(this, [self, slotHandle] {
                if (self && slotHandle) self->ToggleExtendSlot(slotHandle.Get());
            });
        engine::GameObject* claim = child(slot, {2, 0});
        if (claim) {
            // With a target of 5, progress 4 hides the button and 5 or more shows it.
            claim->SetActive(d.Progress >= info->TargetEventCount);
            if (auto* button = claim->GetComponent<engine::ui::Button>()) {
                engine::Handle<engine::ui::Button> claimHandle(button);
                // The key is copied so that the click fetches the mission info anew instead of
                // holding a pointer from build time.
                const std::string key = info->Key;
                button->onClick.AddListener(this, [self, claimHandle, key] {
                    if (!self || !claimHandle || !claimHandle->interactable) return;
                    // One claim per button, however fast the clicks come.
                    claimHandle->interactable = false;
                    MissionManager* m = self->manager();
                    if (const auto* mission = m ? m->GetInfo(key) : nullptr)
                        m->ClaimMission(mission, claimHandle->transform());
                });
            }
        }
    };
    // Each pass walks a copy of the list, which stays valid if the manager's own list changes
    // while slots are built. The main pass runs first, so the all-missions panel shows main
    // missions above side ones.
    const auto& list = missions->Missions();
    if (MainMission)
        for (const auto& d : std::vector<Velkor::Data::MissionDataInfo>(list))
            if (missions->IsMainMission(d.MissionKey)) add(d);
    if (SideMission)
        for (const auto& d : std::vector<Velkor::Data::MissionDataInfo>(list))
            if (!missions->IsMainMission(d.MissionKey)) add(d);
}

void MissionMenu::ToggleExtendSlot(engine::Transform* slot) {
    auto* rect = slot ? engine::ui::RectTransform::Of(slot->gameObject()) : nullptr;
    if (!rect) return;
    // The height is the only record of the state. Collapsed is 220, below this limit, while
    // expanded is at least 240 even without a description. Keep CollapsedHeight under the limit
    // and the 240 added below above it.
    const bool shouldExtend = rect->sizeDelta().y < 230;
    engine::GameObject* description = child(slot->gameObject(), {3});
    if (description) description->SetActive(shouldExtend);
    engine::Handle<engine::ui::RectTransform> r(rect);
    engine::Handle<engine::GameObject> block(description);
    // The size is set a frame after the description is switched, so the text is already active
    // when its height is measured.
    Delay::NextFrame(this, [r, block, shouldExtend] {
        if (!r) return;
        float height = CollapsedHeight;
        if (shouldExtend) {
            auto* b = block ? engine::ui::RectTransform::Of(block.Get()) : nullptr;
            // The description box grows to its wrapped text, and the slot with it.
            if (auto* text = block ? block->GetComponent<engine::ui::Text>() : nullptr; b && text)
                b->SetSizeDelta({b->sizeDelta().x, std::max(90.f, std::ceil(text->preferredHeight()))});
            // A text 150.2 high rounds up to 151 and gives a slot of 391; one 40 high is lifted to
            // 90 and gives 330, as long as the box's rect follows its size delta.
            height = (b ? b->rect().height : 0) + 240;
        }
        r->SetSizeDelta({r->sizeDelta().x, height});
    });
}
