#pragma once
// The game's sound effects: the names the sound player knows, their stand-in clips, and the
// template of the sound player object for the boot scene.
#include "engine/scene/Template.h"

#include <span>
#include <string_view>

namespace content {

struct SoundClipEntry {
    std::string_view name;
    float seconds;
};

// Every sound name the framework and the game play, with the length of its stand-in clip.
std::span<const SoundClipEntry> SoundClipTable();

// Registers a silent stand-in clip for each name of the table that has no clip yet, so clips
// with real samples registered earlier are kept.
void RegisterSoundClips();

// "SoundManager": a SoundManager whose Clips hold every name of the table.
engine::Template SoundPlayerTemplate();

} // namespace content
