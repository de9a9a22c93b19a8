#pragma once
// The mission villagers of the pond grounds, their homes, mission spots and markers, the
// pickable groups they spawn, the litter and the trash can. Kept apart from the map's own
// builder; BuildLumboScene calls it last.
//
// Under `Villagers`: `Abah`, `Bewok`, `PakDayat`, `TukangDaurUlang`, each with `Look` (its
// figure) and `Marker` (the mission marker); under `VillagerPoints`: `<Name>Home` and one spot
// per hosted mission, named after the mission. Under `Pickables`: the spawner's groups
// (`KunciAbah`, `KelapaJalan`, `Sampah`) and loose litter; `TrashCan`. The village map holds
// `Adik` the same way, with the group `DompetPakDayat`.
#include "content/ui/SceneUi.h"

#include <string>

namespace Velkor::Gameplay::Missions {
class MissionInfo;
}
namespace Velkor::Gameplay::Dialogue {
class Conversation;
}

namespace content {

void BuildLumboVillagers(SceneUi& ui);
void BuildKampungVillagers(SceneUi& ui);

// Why a villager cannot host this mission with this conversation; empty when it can. The
// builders log and leave out such a hosting.
std::string HostingFault(const Velkor::Gameplay::Missions::MissionInfo* mission,
                         const Velkor::Gameplay::Dialogue::Conversation* talk);

} // namespace content
