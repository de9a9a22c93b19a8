#pragma once
// What a map sounds like: its own looping tune and the ambience around the player, all made
// here from notes and noise (no recorded samples).
//
//   "Music_Lumbo"    the pond grounds: a slow slendro melody on a soft marimba with a bass
//   "Music_Kampung"  the village: a pelog melody on gamelan bells over a gong
//   "Music_Kota"     the town: a quicker major-pentatonic pluck with a light off-beat tick
//   "Ambience_Birds" birdsong, a few chirping calls spread over ten seconds
//   "Ambience_Water" the lapping of the pond water
//
// Each clip is generated once per run, registered under its name, and loops without a seam.
// Generation uses its own fixed number sequence, never the game's random generator, so it
// leaves replays alone.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <string_view>

namespace content {

enum class MapTune { Lumbo, Kampung, Kota };

// Starts making every clip below on a worker (the splash runs meanwhile); the first use takes
// them, waiting if it must. Without it a clip is made at its first use.
void PrepareMapSounds();
// The map's tune (registered on first use).
std::shared_ptr<const engine::AudioClip> MapMusicClip(MapTune tune);
// "Ambience_Birds" or "Ambience_Water" (registered on first use); null for another name.
std::shared_ptr<const engine::AudioClip> AmbienceClip(std::string_view name);

// The map's "Sounds" object: "Music", a flat looping source under a GameSound of type Music,
// listed in the sound player's Musics; and "Birds", flat birdsong under a GameSound of type
// Sound. Both start silent and take their volume from the settings.
void BuildMapSounds(MapTune tune);

// Water lapping at `parent`'s place, heard within about 18 m; follows the sound volume.
void AddWaterSound(engine::Transform* parent);

} // namespace content
