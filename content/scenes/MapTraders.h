#pragma once
// The traders of the maps, kept apart from the maps' own builders. Each stands under
// `Traders` with `Look` (its figure) and a prop of its trade.
//
// The pond grounds (`BuildLumboTraders`): `PakKumis` by the tank yard (the fish shop),
// `Mariadi` with his scrap cart by the road, `TukangSate` with his satay cart by the entrance.
// The town (`BuildKotaTraders`): `Kasir` at the clothes shop (its "SHOW" opens the market),
// `PelayanWarung` at the food stall, who buys the fried catfish dish once a game day.
#include "content/ui/SceneUi.h"

namespace content {

void BuildLumboTraders(SceneUi& ui);
void BuildKotaTraders(SceneUi& ui);

} // namespace content
