/*
 * Dresses a display figure in the player's current skin and takes the rain effect along while the
 * figure is in use. Sync does both, waiting in a routine until a skin is known; SyncOut gives the
 * rain back to the player.
 */
#include "Scripts/Controller/PlayerDoll.h"

#include "Scripts/Controller/PlayerController.h"
#include "Scripts/Controller/PlayerSkinController.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"

using namespace engine;

void PlayerDoll::Sync() {
    // A call made while the routine still waits adds nothing, as the routine reads the skin when
    // it resumes.
    if (Synching) return;
    if (!gameObject()->activeInHierarchy()) {
        // No routine runs on an inactive object: do what can be done now.
        takeRain();
        // Does nothing if no skin is known yet, so a later Sync is needed in that case.
        copySkin();
        return;
    }
    // Set before the start, because a routine that ran to its end at once would clear the flag
    // first and leave it stuck on.
    Synching = true;
    StartCoroutine(ISync());
}

Routine PlayerDoll::ISync() {
    takeRain();
    auto known = [] {
        auto* skins = Instance::Find<PlayerSkinController>();
        return skins && skins->CurrentSkin;
    };
    co_yield WaitUntil(known);
    copySkin();
    Synching = false;
}

void PlayerDoll::OnDisable() {
    // The routine stops with the object; the next Sync starts afresh.
    Synching = false;
}

void PlayerDoll::takeRain() {
    if (!Player) Player = Instance::Find<PlayerController>();
    PlayerController* p = Player.Get();
    GameObject* rain = p ? p->RainFX.Get() : nullptr;
    if (rain) rain->transform()->SetParent(transform(), false);
}

bool PlayerDoll::copySkin() {
    auto* skins = Instance::Find<PlayerSkinController>();
    if (!skins || !skins->CurrentSkin) return false;
    // Rebuilds the meshes only when the skin has changed.
    if (currentSkin != skins->CurrentSkin) SetSkin(skins->CurrentSkin);
    return true;
}

void PlayerDoll::SyncOut() {
    if (!Player) Player = Instance::Find<PlayerController>();
    PlayerController* p = Player.Get();
    GameObject* rain = p ? p->RainFX.Get() : nullptr;
    if (!rain) return;
    // Back from whichever doll holds it, so the rain follows only a doll in use.
    Transform* holder = rain->transform()->parent();
    // Rain held by anything other than a doll is left where it is.
    if (holder && holder->gameObject()->GetComponent<PlayerDoll>())
        rain->transform()->SetParent(p->transform(), false);
}

void PlayerDoll::SetSkin(const PlayerSkin* skin) {
    if (!skin) return;
    PlayerSkinController::Meshes m;
    if (!PlayerSkinController::BuildMeshes(skin, m)) {
        // A failed build may still have made an instance, which is removed here; the figure keeps
        // its old clothes.
        if (m.instance) Destroy(m.instance);
        return;
    }
    // Recorded only after a successful build, so a skin that failed is tried again on the next
    // Sync.
    currentSkin = skin;
    Transform* body = TPBody.Get();
    PlayerSkinController::Undress(body);
    for (Transform* mesh : m.thirdPerson)
        PlayerSkinController::Dress(mesh, body, TPAnimRoot.Get());
    Destroy(m.instance);
    if (Animator* a = ThirdPersonAnimator.Get()) {
        // The animator rests until the next frame and then rebinds, so that it picks up the figure
        // with its new meshes in place.
        a->SetEnabled(false);
        Delay::NextFrame(this, [h = Handle<Animator>(a)] {
            if (Animator* anim = h.Get()) {
                anim->SetEnabled(true);
                anim->Rebind();
            }
        });
    }
}
