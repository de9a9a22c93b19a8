/*
 * Keeps one table of sound names and lengths and builds the sound player from it.
 * SoundPlayerTemplate's builder registers the table's clips first, then lists each name with its
 * clip in the player, so a new row reaches both steps.
 */
#include "content/audio/SoundClips.h"

#include "Scripts/Gameplay/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

#include <array>
#include <string>

namespace content {

namespace {
// The size must match the rows: an extra row fails to compile, while a removed one leaves an empty
// entry at the end.
constexpr std::array<SoundClipEntry, 19> kSoundClips{{
    // Played by the framework.
    {"Notif_Normal", 0.6f},
    {"Notif_Warning", 0.8f},
    {"Notif_Error", 0.8f},
    {"Mission_New", 1.5f},
    {"Mission_Completed", 2.0f},
    {"MoneyCollect_Multiple", 1.2f},
    {"GoldCollect_Multiple", 1.2f},
    // Played by the game.
    {"Stone_Throw", 0.4f},
    {"Stone_Impact", 0.5f},
    {"Bike_Start", 1.8f},
    {"Lumbo_Upgrade", 1.5f},
    {"Terpal_Unlock", 1.2f},
    {"Terpal_Upgrade", 1.5f},
    {"PocongShow", 2.5f},
    {"Item_Pickup", 0.4f},
    {"Fishing_Good", 1.5f},
    {"Fishing_Safe", 1.0f},
    {"Fishing_Bad", 1.2f},
    {"GiftOpen", 1.6f},
}};
} // namespace

// The span views static data, so it stays valid for the whole run.
std::span<const SoundClipEntry> SoundClipTable() {
    return kSoundClips;
}

// Names that already have a clip are skipped, so repeated calls do not replace it.
void RegisterSoundClips() {
    for (const SoundClipEntry& e : kSoundClips)
        if (!engine::AudioClip::Get(e.name)) engine::AudioClip::Register(std::string(e.name), e.seconds);
}

engine::Template SoundPlayerTemplate() {
    return {"SoundManager", [](engine::Transform* parent) {
                RegisterSoundClips();
                auto* root = engine::GameObject::Create("SoundManager", parent);
                auto* player = root->AddComponent<Rivadan::Gameplay::SoundManager>();
                for (const SoundClipEntry& e : kSoundClips)
                    player->Clips.push_back({std::string(e.name), engine::AudioClip::Get(e.name)});
                return root;
            }};
}

} // namespace content
