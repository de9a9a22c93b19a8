#pragma once
// Runs every tween, once a frame in the systems' per-frame update, in the order they were made.
// A tween with a target dies, without another call, once the target is freed. Tweens with no
// target live on across scene loads until they end or are killed.
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Transform;

class TweenManager : public System {
public:
    explicit TweenManager(World& world) : world_(world) {}

    // The current world's tween manager (the static facade's).
    static TweenManager& Current() { return World::Current().GetSystem<TweenManager>(); }

    void Update(float dt) override;

    // Values through a getter (read when the tween starts, after its delay) and a setter.
    Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
    Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Values from a given start; Restart puts the start back at once.
    Tween FromTo(std::function<void(float)> set, float from, float to, float duration);
    Tween FromTo(std::function<void(Vector3)> set, Vector3 from, Vector3 to, float duration);
    Tween FromTo(std::function<void(Color)> set, Color from, Color to, float duration);

    // Transforms; the transform is the target.
    Tween Move(Transform* t, Vector3 to, float duration);
    Tween LocalMove(Transform* t, Vector3 to, float duration);
    // World rotation along the shortest arc.
    Tween Rotate(Transform* t, Quaternion to, float duration);
    // Local Euler angles, blended angle by angle, so turns beyond 360 degrees play out.
    Tween LocalRotate(Transform* t, Vector3 eulerTo, float duration);
    Tween Scale(Transform* t, Vector3 to, float duration);
    Tween Scale(Transform* t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }

    // The alpha of a colour read and written through a getter and a setter.
    Tween Alpha(std::function<Color()> get, std::function<void(Color)> set, float to, float duration);
    // A component that is an AlphaTarget (or else a ColorTarget); it is the target. An inert
    // tween for anything else.
    Tween Fade(Component* target, float to, float duration);
    Tween Tint(Component* target, Color to, float duration);

    // Kills every tween given exactly this target (a transform's tweens are not its object's);
    // the count killed.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    int CountOf(const Object* target) const;
    std::size_t activeCount() const;

    // Speed of every tween that follows the game's clock; unscaled tweens ignore it.
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = std::max(0.f, scale); }

private:
    Tween add(std::shared_ptr<detail::TweenState> state, float duration, const Object* target);
    void sweep();

    World& world_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    float timeScale_ = 1.f;
    bool updating_ = false;
};

} // namespace engine
