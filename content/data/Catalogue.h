#pragma once
// The game's data assets: every JSON file of content/data/, loaded once per run through one
// database with every kind of the game registered, references resolved and every problem
// logged as one line (file, key, field). A run goes on with what loaded; the content test
// fails the build on any problem.
//
// Layers that define asset kinds add their registration to RegisterKinds (Catalogue.cpp).
#include "engine/data/AssetDatabase.h"

#include <string>

namespace content {

// The loaded catalogue (loaded at the first call).
const engine::AssetDatabase& Catalogue();
// Where the data files are: $LUMBO_DATA_DIR, else the source tree's content/data.
std::string DataDir();
// Registers every kind the game knows and the template lookup of the content builders.
void RegisterKinds(engine::AssetDatabase& db);
// A fresh database loaded from `dir` (tests, benchmarks, the fuzz target).
void LoadCatalogue(engine::AssetDatabase& db, const std::string& dir);

} // namespace content
