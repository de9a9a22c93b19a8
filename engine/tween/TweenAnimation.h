#pragma once
// An animation authored on a scene object: a move, scale, turn, fade or tint from one value to
// another. With autoplay it plays from its start value each time it is enabled; disabling it
// pauses it (and enabling resumes it, without autoplay). Restart() plays it again from the start at once; it
// is kept after it finishes.
//
// The settings are read when the animation (re)starts, so content may change them between plays.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType {
    Move,      // world position, from -> to
    LocalMove, // local position
    Rotate,    // local Euler angles in degrees, angle by angle
    Scale,     // local scale
    Fade,      // alpha of an AlphaTarget (else ColorTarget) component, fromAlpha -> toAlpha
    Color,     // colour of a ColorTarget component, fromColor -> toColor
};

class TweenAnimation : public Component {
    ENGINE_TYPE(TweenAnimation)
public:
    TweenAnimationType type = TweenAnimationType::Scale;
    Vector3 from;
    Vector3 to = Vector3::one();
    float fromAlpha = 0.f;
    float toAlpha = 1.f;
    engine::Color fromColor = engine::Color::white();
    engine::Color toColor = engine::Color::white();
    float duration = 1.f;
    float delay = 0.f;
    Ease ease = Ease::OutQuad;
    int loops = 1; // -1 for ever
    LoopType loopType = LoopType::Restart;
    bool autoplay = true;
    bool unscaled = false;
    // The component a fade or tint drives; by default the first fitting one on this object.
    Handle<Component> graphic;

    void Restart();
    void Play();
    void Pause();
    void Kill();
    const Tween& tween() const { return tween_; }

    // Restarts every tween animation on the transform's object and on its active descendants
    // (enabled or not, as long as their object and those between it and the root are active
    // themselves, so it also works from the root's OnEnable); the count restarted.
    static int RestartAll(Transform* root);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Tween build();
    Component* findGraphic() const;

    Tween tween_;
    bool resumeOnEnable_ = false;
};

} // namespace engine
