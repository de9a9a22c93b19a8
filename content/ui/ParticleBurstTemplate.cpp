/*
 * Builds the layer for coin bursts: a stretched root with a UIParticleBurst and two pools of
 * ready-made, hidden images. The template creates the root and component first, then has buildPool
 * fill each pool and stores its transform on the component.
 */
#include "content/ui/ParticleBurstTemplate.h"

#include "Scripts/Gameplay/UIParticleBurst.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiFactory.h"

#include <string>

namespace content {

namespace {

constexpr engine::Vector2 IconSize{48.f, 48.f};

// Names count from 1 while child indexes count from 0: a pool of 8 holds FadeParticle1 to
// FadeParticle8 at indexes 0 to 7.
engine::Transform* buildPool(const char* name, const char* prefix, int size, engine::Transform* parent) {
    auto* pool = engine::ui::CreateNode(name, parent, {0.f, 0.f});
    for (int i = 1; i <= size; ++i) {
        auto* image = engine::ui::CreateImage(prefix + std::to_string(i), pool, IconSize,
                                              engine::Color::white(), MoneyIconSprite);
        image->raycastTarget = false;
        image->gameObject()->SetActive(false);
    }
    return pool->transform();
}

} // namespace

engine::Template ParticleBurstTemplate() {
    return {"UIParticleBurst", [](engine::Transform* parent) {
                auto* root = engine::ui::CreateNode("UIParticleBurst", parent);
                root->Stretch();
                auto* burst = root->gameObject()->AddComponent<Rivadan::Gameplay::UIParticleBurst>();
                // Created before the fade pool so that it is child 0 of the root.
                burst->ParticleParent = buildPool("Particles", "Particle", BurstPoolSize, root->transform());
                burst->FadeParticleParent =
                    buildPool("FadeParticles", "FadeParticle", FadePoolSize, root->transform());
                // The pool images start with the money sprite; both sprite names are given here so
                // a burst can use either.
                burst->MoneyIcon = MoneyIconSprite;
                burst->GoldIcon = GoldIconSprite;
                return root->gameObject();
            }};
}

} // namespace content
