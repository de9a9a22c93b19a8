#pragma once
// What both the window and the simulator set up before the first frame: application facts,
// the random seed, the data folder, the scenes, and the first scene.
#include "CommandLine.h"
#include "SimScript.h"
#include "engine/core/World.h"

#include <memory>
#include <string>

namespace app {

class GameHost {
public:
    explicit GameHost(const Options& options);
    ~GameHost();

    engine::World& world() { return *world_; }
    const Options& options() const { return options_; }

    // Loads the first scene (the boot scene, or --scene). False with `error` when it cannot.
    bool Boot(std::string& error);
    // Commands a replay script may use.
    void RegisterScriptCommands(SimScript& script);
    // The same table for any world; `lumbo sim --commands` lists it without booting a game.
    static void RegisterCommands(SimScript& script, engine::World& world);
    // Digest of the saved records and the live scenes.
    std::string StateHashHex();

private:
    Options options_;
    std::unique_ptr<engine::World> world_;
};

} // namespace app
