/*
 * Blanks its object's UI through a CanvasGroup, with the dialogue state checked again in each
 * LateUpdate().
 */
#include "Scripts/UI/HiddenWhileTalking.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/dialogue/DialogueManager.h"
#include "framework/instance/Instance.h"

using namespace engine;

void HiddenWhileTalking::Awake() {
    if (!gameObject()->GetComponent<ui::CanvasGroup>()) gameObject()->AddComponent<ui::CanvasGroup>();
}

void HiddenWhileTalking::LateUpdate() {
    auto* group = gameObject()->GetComponent<ui::CanvasGroup>();
    if (!group) return;
    const auto* talk = Instance::Find<Velkor::Gameplay::Dialogue::DialogueManager>();
    // With no DialogueManager the UI stays visible.
    const bool talking = talk && talk->DialoguePanelVisible;
    group->SetAlpha(talking ? 0.f : 1.f);
    // Alpha alone would leave the unseen buttons clickable.
    group->interactable = !talking;
    group->blocksRaycasts = !talking;
}
