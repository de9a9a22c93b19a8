#pragma once
// Decorative fish swimming from point to point inside a box, in ponds, tanks and aquariums.
// The owner says how many to show (UpdateFish) and may dress each swimmer (SpawnFish). Fish
// move only while the player is near: a trigger box around the area, tested on contact and
// every 5 s, switches them on and off.
//
// Swimmers live under the first child "Fishs"; each swimmer's children are its model. Every
// re-dress destroys all of a swimmer's model children (not only the first), so two rebuilds in
// one frame, whose destroyed children linger until the frame ends, never leave two models.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>
#include <vector>

namespace engine {
class BoxCollider;
class Transform;
} // namespace engine

class SwimmingFishArea : public engine::Component {
    ENGINE_TYPE(SwimmingFishArea)

public:
    struct FishSwimmerInfo {
        float TargetPositionDistance = 1.f;
        float SwimTime = 0.f;
        engine::Vector3 TargetPosition;
        engine::Vector3 LastPosition;
        engine::Vector3 SwimDir;
        engine::Quaternion TargetRotation;
        engine::Handle<engine::Transform> Fish;
    };

    engine::Vector3 Size = engine::Vector3::one();
    engine::Vector2 TriggerSize = {1, 1};
    float FishLifeTime = 10.f;
    float SurfaceThreshold = 1.f;
    std::function<void(engine::Transform*, int)> SpawnFish;
    std::vector<FishSwimmerInfo> Fishs;
    engine::Template FishVisual;
    float CheckTime = 0.f;
    float Speed = 1.f;
    bool SnapYToZero = true;
    bool ForceOn = false;
    engine::Handle<engine::BoxCollider> col;
    engine::Bounds CheckBounds;
    engine::Handle<engine::Transform> Player;
    bool PlayerNearby = false;
    bool Initialized = false;

    static constexpr float CHECK_PERIOD = 5.f;
    static constexpr float TRIGGER_HEIGHT = 7.f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void UpdateFish(int MaxFish);
    void UpdateSize();
    void Init();
    void CheckPlayer();

    engine::Vector3 RandomDeepArea() const;
    engine::Vector3 RandomSurfaceArea() const;
    static engine::Quaternion RandomRotation();
    static engine::Quaternion SwimRotation(float time, float freq, float mag);
    static engine::Vector3 SwimOffset(engine::Vector3 dir, float time, float freq, float mag);
    static float Ease(float x);

    engine::Transform* Container() const;

private:
    void placeTrigger();
    void contact(engine::Collider* other);
};
