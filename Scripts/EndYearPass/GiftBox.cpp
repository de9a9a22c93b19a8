/*
 * Opens a box in two stages: Interact does the lasting work at once, and burst shows the effects
 * after the lid animation and destroys the box. Points are credited before the wait, so a box that
 * vanishes during the animation costs the player only the effects.
 */
#include "Scripts/EndYearPass/GiftBox.h"

#include "Scripts/EndYearPass/EndYearPassManager.h"
#include "Scripts/EndYearPass/GiftBoxSpawner.h"
#include "Scripts/Manager/InteractionManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/delay/Delay.h"
#include "framework/instance/Instance.h"
#include "framework/ui/ParticleBurst.h"

void GiftBox::Interact() {
    if (Opened) return;
    // Set before any other call, so a press arriving while the rest runs already returns above.
    Opened = true;
    // This also takes the box off the spawner's list, so while its lid opens it is no longer
    // counted or carried to the next scene visit.
    if (auto* manager = Instance::Find<EndYearPassManager>()) manager->PickupGift(this);
    if (auto* interaction = Instance::Find<Rivadan::Interaction::InteractionManager>())
        interaction->RemoveInteraction(this);
    if (auto* anim = GetComponentInChildren<engine::Animator>(true)) anim->SetEnabled(true);
    for (engine::Collider* c : GetComponentsInChildren<engine::Collider>(true))
        c->SetEnabled(false);
    AudioManager::Play("GiftOpen");
    engine::Handle<GiftBox> self(this);
    Delay::Wait(
        this,
        [self] {
            if (GiftBox* box = self.Get()) box->burst();
        },
        OPEN_SECONDS);
}

void GiftBox::burst() {
    // The first child marks where the effects start; a box without children uses its own position.
    engine::Transform* top = transform()->childCount() > 0 ? transform()->GetChild(0) : transform();
    const engine::Vector3 at = top->position();
    if (OpenFX) {
        engine::GameObject* fx = engine::Instantiate(OpenFX, nullptr);
        fx->transform()->SetPosition(at);
        fx->transform()->SetRotation(engine::Quaternion::identity());
        if (auto* particles = fx->GetComponentInChildren<engine::ParticleSystem>()) particles->Emit(40);
        engine::Handle<engine::GameObject> done(fx);
        // The wait belongs to the effect and not to the box, because the box is destroyed at the
        // end of this method, well before the 3 seconds are over.
        Delay::Wait(
            fx,
            [done] {
                if (done) engine::Destroy(done.Get());
            },
            3.f);
    }
    // The icon flies only when all four are found; the box is destroyed either way.
    GiftBoxSpawner* spawner = Spawner.Get();
    auto* burst = Instance::Find<Velkor::UI::ParticleBurst>();
    engine::Camera* cam = engine::Camera::main();
    engine::Transform* button = spawner ? spawner->GiftBtn.Get() : nullptr;
    if (spawner && burst && cam && button)
        burst->Show(cam->WorldToScreenPoint(at), button->position(), spawner->GiftIcon, 1, 1, false);
    engine::Destroy(gameObject());
}
