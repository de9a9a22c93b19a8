/*
 * Picks which panel state to show from whether the third-person figure is active in the scene, and
 * passes a chosen emote to its animator.
 */
#include "Scripts/UI/EmoteUI.h"

#include "Scripts/UI/OtherMenu.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/scene/GameObject.h"

void EmoteUI::OnEnable() {
    refresh();
}

void EmoteUI::refresh() {
    const bool thirdPerson = ThirdPersonAnim && ThirdPersonAnim->gameObject()->activeInHierarchy();
    if (ActiveUI) ActiveUI->SetActive(thirdPerson);
    if (InactiveUI) InactiveUI->SetActive(!thirdPerson);
}

void EmoteUI::SetEmote(int Idx) {
    if (engine::Animator* anim = ThirdPersonAnim.Get()) {
        // The index goes in before the trigger, so the animator has the new number when the
        // trigger is acted on.
        anim->SetInteger("EmoteIdx", Idx);
        anim->SetTrigger("Emote");
        engine::Transcript::Write("Emote: played " + std::to_string(Idx));
    } else {
        engine::Log::Error("EmoteUI: no third-person animator to play emote " + std::to_string(Idx));
    }
    // Closes the screen even when no emote could be played.
    if (Menu) Menu->Close();
}
