/*
 * Opens ponds strictly in order by appending one record for each, so the length of LumboInfos is
 * also the number of ponds held. ExtraAction only reads the number out of the word and leaves the
 * range checks to UnlockLumbo, which saves the record before the scene is brought in line with it.
 */
#include "Scripts/NPC/Bewok.h"

#include "Scripts/Data/LumboData.h"
#include "Scripts/Lumbo/LumboManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/audio/AudioManager.h"
#include "framework/instance/Instance.h"
#include "framework/missions/MissionTag.h"

using Velkor::Data::LumboData;

bool Bewok::UnlockLumbo(int idx) {
    auto* data = Instance::Find<LumboData>();
    if (!data || !data->Loaded()) {
        engine::Log::Warning("Bewok: no loaded pond record; pond " + std::to_string(idx) + " not unlocked");
        return false;
    }
    const int have = static_cast<int>(data->LumboInfos.size());
    if (idx <= have) return true; // already there: a replay adds nothing
    auto* manager = Instance::Find<LumboManager>();
    // With one pond held, 2 passes and 3 is refused, since it would leave a gap. Without a manager
    // the number of sites is not checked.
    if (idx < 1 || idx != have + 1 || (manager && idx > static_cast<int>(manager->Lumbos.size()))) {
        engine::Log::Warning("Bewok: pond " + std::to_string(idx) + " cannot follow the " +
                             std::to_string(have) + " pond(s) held; nothing unlocked");
        return false;
    }
    LumboData::LumboInfo info;
    info.UnlockedSpot = 2;
    for (engine::Vector2Int pos : {engine::Vector2Int{1, 0}, {1, 1}})
        info.ChairRoofs.push_back({pos, "AtapDefault", "KursiDefault"});
    data->LumboInfos.push_back(std::move(info));
    data->Save();
    // Pond numbers start at 1 and indexes at 0: pond 2 is synced and logged as 1.
    if (manager) manager->SyncLumbo(idx - 1, *data);
    if (Instance::Has<AudioManager>()) AudioManager::Play("Terpal_Upgrade");
    engine::Transcript::Write("pond-unlocked " + std::to_string(idx - 1));
    return true;
}

bool Bewok::ExtraAction(const std::string& word) {
    if (word.find("UnlockLumbo") == std::string::npos) return false;
    const auto parts = Velkor::Gameplay::Missions::Tag::Split(word);
    int idx = 0;
    if (parts.size() < 2 || !Velkor::Gameplay::Missions::Tag::ReadInt(parts[1], idx)) {
        engine::Log::Warning("Bewok: '" + word + "' names no pond number; nothing unlocked");
        return true;
    }
    UnlockLumbo(idx);
    return true;
}
