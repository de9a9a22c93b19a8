#include "Scripts/Gameplay/TweenRestart.h"

#include "engine/tween/TweenAnimation.h"

void TweenRestart::OnEnable() {
    engine::TweenAnimation::RestartAll(transform());
}
