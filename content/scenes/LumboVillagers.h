#pragma once
// The mission villagers of the pond grounds, their homes, mission spots and markers, the
// pickable groups they spawn, the litter and the trash can. Kept apart from the map's own
// builder; BuildLumboScene calls it last.
//
// Under `Villagers`: `Abah`, `Adik`, `Bewok`, `PakDayat`, `TukangDaurUlang`, each with `Look`
// (its figure) and `Marker` (the mission marker); under `VillagerPoints`: `<Name>Home` and one
// spot per hosted mission, named after the mission. Under `Pickables`: the spawner's groups
// (`KunciAbah`, `DompetPakDayat`, `KelapaJalan`, `Sampah`) and loose litter; `TrashCan`.
#include "content/ui/SceneUi.h"

namespace content {

void BuildLumboVillagers(SceneUi& ui);

} // namespace content
