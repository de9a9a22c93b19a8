#pragma once
// The data asset kinds the game defines: items, products, bundles, update notes and missions.
#include "engine/data/AssetDatabase.h"

void RegisterGameAssetKinds(engine::AssetDatabase& db);
