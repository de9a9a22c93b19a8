/*
 * Glides a list of fish holders about inside a box, but only while the player is near. UpdateFish
 * sizes the list and has SpawnFish dress the holders; Update then moves each from LastPosition to
 * TargetPosition, with SwimTime as the progress from 0 to 1. CheckPlayer, called by a timer and by
 * trigger contacts, switches the movement and the container's visibility together. Awake makes
 * that container, so it has to run before UpdateFish.
 */
#include "Scripts/Lumbo/SwimmingFishArea.h"

#include "Scripts/Controller/PlayerController.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace engine;

namespace {

// A direction with no horizontal part has no heading, so it gives the default rotation.
Quaternion lookFlat(Vector3 dir) {
    dir.y = 0;
    if (dir.Magnitude() <= 0.00001f) return {};
    return Quaternion::LookRotation(dir, Vector3::up());
}

// The horizontal direction at right angles to d: (0,0,1) gives (-1,0,0). A vertical d gives zero.
Vector3 swimDir(Vector3 d) {
    Vector3 c = Vector3::Cross(d.Normalized(), Vector3::up());
    return c.Magnitude() <= 0.00001f ? Vector3{} : c.Normalized();
}

} // namespace

// Slow at both ends over 0 to 1: 0.25 gives about 0.15, 0.5 gives 0.5 and 1 gives 1.
float SwimmingFishArea::Ease(float x) {
    return (1.f - std::cos(std::numbers::pi_v<float> * x)) / 2.f;
}

// Finds the container by its place as first child, so nothing else may be moved in front of it.
Transform* SwimmingFishArea::Container() const {
    Transform* t = transform();
    return t->childCount() > 0 ? t->GetChild(0) : nullptr;
}

void SwimmingFishArea::Awake() {
    GameObject* c = GameObject::Create("Fishs", transform());
    c->transform()->SetLocalPosition({});
    c->transform()->SetLocalRotation({});
    c->transform()->SetLocalScale(Vector3::one());
    c->transform()->SetAsFirstSibling();
    // A spawner set before Awake is kept; this one is only the fallback.
    if (!SpawnFish)
        SpawnFish = [this](Transform* holder, int) {
            if (!FishVisual) return;
            GameObject* g = engine::Instantiate(FishVisual, holder);
            g->transform()->SetLocalPosition({});
            g->transform()->SetLocalRotation({});
        };
}

void SwimmingFishArea::Start() {
    Init();
    if (auto* p = Instance::Find<PlayerController>()) Player = p->transform();
    if (ForceOn) PlayerNearby = true;
}

Vector3 SwimmingFishArea::RandomDeepArea() const {
    return {Random::Range(-Size.x / 2, Size.x / 2), -Size.y / 2, Random::Range(-Size.z / 2, Size.z / 2)};
}

// A band below the top of the box: height 2 and threshold 0.5 give y from 0.5 to 1.
Vector3 SwimmingFishArea::RandomSurfaceArea() const {
    return {Random::Range(-Size.x / 2, Size.x / 2), Random::Range(Size.y / 2 - SurfaceThreshold, Size.y / 2),
            Random::Range(-Size.z / 2, Size.z / 2)};
}

Quaternion SwimmingFishArea::RandomRotation() {
    return Quaternion::Euler(0, Random::Range(0.f, 360.f), 0);
}

Quaternion SwimmingFishArea::SwimRotation(float time, float freq, float mag) {
    return Quaternion::Euler(0, std::sin(time * freq * std::numbers::pi_v<float>) * mag, 0);
}

Vector3 SwimmingFishArea::SwimOffset(Vector3 dir, float time, float freq, float mag) {
    return dir * (std::sin(time * freq * std::numbers::pi_v<float>) * mag);
}

void SwimmingFishArea::Init() {
    // Start and UpdateSize can both get here first; the flag prevents a second collider.
    if (Initialized) return;
    auto* box = gameObject()->AddComponent<BoxCollider>();
    box->isTrigger = true;
    col = box;
    Initialized = true;
    placeTrigger();
}

void SwimmingFishArea::UpdateSize() {
    if (!Initialized) Init();
    placeTrigger();
}

void SwimmingFishArea::placeTrigger() {
    BoxCollider* box = col.Get();
    if (!box) return;
    float y = 0;
    // Puts the trigger's centre at world height 0 whatever the height of the area: an unrotated,
    // unscaled area at -0.52 gets a local y of 0.52.
    if (SnapYToZero) {
        Vector3 p = transform()->position();
        y = transform()->InverseTransformPoint({p.x, 0, p.z}).y;
    }
    box->center = {0, y, 0};
    box->size = {TriggerSize.x, TRIGGER_HEIGHT, TriggerSize.y};
    Bounds local{box->center, box->size * 0.5f};
    CheckBounds = local.Transformed(transform()->localToWorldMatrix());
    // One unit wider on each side than the trigger, so a player just touching it already counts as
    // near. The box is fixed in world space here, so after a move UpdateSize must be called.
    CheckBounds.extents = CheckBounds.extents + Vector3::one();
}

// Redresses and re-places every holder, even when the count is unchanged, so it also serves a
// change of stock. A negative count is taken as 0.
void SwimmingFishArea::UpdateFish(int MaxFish) {
    Transform* container = Container();
    if (!container) return;
    MaxFish = std::max(0, MaxFish);
    while (static_cast<int>(Fishs.size()) < MaxFish) {
        GameObject* g = GameObject::Create("Fish", container);
        FishSwimmerInfo info;
        info.TargetPosition = RandomSurfaceArea();
        info.TargetPositionDistance = Random::Range(10.f, 20.f);
        const Vector3 from = RandomDeepArea(), to = RandomSurfaceArea();
        info.TargetRotation = lookFlat(to - from);
        info.SwimDir = swimDir(RandomSurfaceArea() - RandomDeepArea());
        // Random progress keeps the fish from moving in step.
        info.SwimTime = Random::Range(0.f, 1.f);
        info.Fish = g->transform();
        Fishs.push_back(info);
    }
    // Surplus fish leave from the back, so the others keep their index.
    while (static_cast<int>(Fishs.size()) > MaxFish) {
        if (Transform* f = Fishs.back().Fish.Get()) Destroy(f->gameObject());
        Fishs.pop_back();
    }
    for (int i = 0; i < MaxFish; ++i) {
        Transform* s = Fishs[static_cast<size_t>(i)].Fish.Get();
        if (!s) {
            s = GameObject::Create("Fish", container)->transform();
            Fishs[static_cast<size_t>(i)].Fish = s;
        }
        // Every model child goes, also those a rebuild earlier this frame left pending.
        for (Transform* model : s->children())
            if (!model->gameObject()->markedForDestroy()) Destroy(model->gameObject());
        if (SpawnFish) SpawnFish(s, i);
        s->SetLocalPosition(RandomDeepArea());
        s->SetLocalRotation(Quaternion::Euler(0, Random::Range(0.f, 360.f), 0));
        s->SetLocalScale(Vector3::one());
        // Must follow the new place, or the next Update would glide from the old one.
        Fishs[static_cast<size_t>(i)].LastPosition = s->localPosition();
    }
}

void SwimmingFishArea::Update() {
    const float dt = Time::deltaTime();
    if (PlayerNearby) {
        for (auto& f : Fishs) {
            Transform* t = f.Fish.Get();
            if (!t) continue;
            // A longer way takes longer: at speed 1 and distance 6, progress grows by 0.5 a
            // second, so the glide takes 2 seconds.
            f.SwimTime += Speed * (dt / f.TargetPositionDistance) * 3.f;
            t->SetLocalPosition(f.LastPosition +
                                (f.TargetPosition - f.LastPosition) * std::clamp(Ease(f.SwimTime), 0.f, 1.f));
            // The doubled time ends the turn halfway along the glide.
            t->SetLocalRotation(Quaternion::Lerp(t->localRotation(), f.TargetRotation,
                                                 Ease(std::clamp(2 * f.SwimTime, 0.f, 1.f))));
            if (f.SwimTime >= 1) {
                f.SwimTime = 0;
                f.TargetPosition = RandomSurfaceArea();
                f.TargetPositionDistance =
                    std::max(0.001f, Vector3::Distance(t->position(), f.TargetPosition));
                // Set before the two lines below, which take the new heading from it.
                f.LastPosition = t->localPosition();
                f.SwimDir = swimDir(f.TargetPosition - f.LastPosition);
                f.TargetRotation = lookFlat(f.TargetPosition - f.LastPosition);
            }
        }
    }
    // Runs with the player away too, so the area notices a return even without a trigger contact.
    CheckTime += dt;
    if (CheckTime >= CHECK_PERIOD) {
        CheckTime = 0;
        CheckPlayer();
        if (!PlayerNearby)
            for (auto& f : Fishs)
                f.SwimTime = Random::Range(0.f, 1.f);
    }
}

void SwimmingFishArea::CheckPlayer() {
    // The player may appear only after Start, so the search is repeated until one is found.
    if (!Player) {
        if (auto* p = Instance::Find<PlayerController>()) Player = p->transform();
    }
    Transform* player = Player.Get();
    const bool near = player && CheckBounds.Contains(player->position());
    if (near == PlayerNearby) return;
    for (auto& f : Fishs)
        f.SwimTime = Random::Range(0.f, 1.f);
    PlayerNearby = near;
    // Only the container is switched off; the area stays active and its timer keeps running.
    if (Transform* c = Container()) c->gameObject()->SetActive(near);
}

void SwimmingFishArea::contact(Collider* other) {
    Transform* player = Player.Get();
    if (!other || !player) return;
    // Comparing roots lets any collider in the player's hierarchy count. Entering and leaving
    // share this path because CheckPlayer decides by position.
    if (other->transform()->root() == player->root()) CheckPlayer();
}

void SwimmingFishArea::OnTriggerEnter(Collider* other) {
    contact(other);
}

void SwimmingFishArea::OnTriggerExit(Collider* other) {
    contact(other);
}
