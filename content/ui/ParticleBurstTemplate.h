#pragma once
// The coin-burst layer of a map scene: "UIParticleBurst", a full-screen node under the scene's
// canvas with a UIParticleBurst and its two pools of hidden images:
//   0 "Particles"      BurstPoolSize images "Particle1".., centred, so its position is the
//                      screen centre (ParticleBurst::CenterPosition)
//   1 "FadeParticles"  FadePoolSize images "FadeParticle1"..
// 60 burst images: a burst takes every other image of the pool's order, so the game's largest
// burst (30) keeps every icon distinct. The images take no clicks. MoneyBar and GoldBar are
// left empty: the scene points them at its counters.
#include "engine/scene/Template.h"

namespace content {

inline constexpr int BurstPoolSize = 60;
inline constexpr int FadePoolSize = 8;
inline constexpr const char* MoneyIconSprite = "Icon_Money";
inline constexpr const char* GoldIconSprite = "Icon_Diamond";

engine::Template ParticleBurstTemplate();

} // namespace content
