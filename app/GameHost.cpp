/*
 * Sets up a game from Options, loads its first scene, registers the script commands and computes a
 * hash of its state. The constructor fills the global application settings, opens the saved
 * records and builds the world with its platform systems and scenes, so that Boot only has to
 * choose a scene and load it. General commands are defined here and the rest come from the
 * Register functions of each area. StateHashHex gathers the matching Hash functions into one
 * value. The world belongs to the host, while the settings, the records and the random generator
 * are shared by the whole process.
 */
#include "GameHost.h"

#include "BikeCommands.h"
#include "BoatCommands.h"
#include "BoothCommands.h"
#include "CarryCommands.h"
#include "DialogueCommands.h"
#include "FisherCommands.h"
#include "PlayerCommands.h"
#include "PondCommands.h"
#include "ScriptArgs.h"
#include "ShopCommands.h"

#include "PassCommands.h"
#include "Scripts/Gameplay/CrossSceneMessage.h"
#include "Scripts/UI/TransitionUI.h"
#include "StateHash.h"
#include "StorageCommands.h"
#include "TankCommands.h"
#include "ThiefCommands.h"
#include "TraderCommands.h"
#include "VillagerCommands.h"
#include "WorldCommands.h"
#include "content/scenes/Scenes.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transcript.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/platform/AdsClient.h"
#include "engine/platform/CloudSave.h"
#include "engine/platform/RealtimeDatabase.h"
#include "engine/ui/Selectable.h"
#include "framework/instance/Instance.h"
#include "framework/ui/MenuManager.h"
#include "framework/ui/PopupInspector.h"

#include <filesystem>

namespace app {

GameHost::GameHost(const Options& options) : options_(options) {
    using namespace engine;
    // Comes before the assignments below, so that the reset cannot undo them.
    Application::Reset();
    Application::platform() =
        options.platform == "android" ? RuntimePlatform::Android : RuntimePlatform::Desktop;
    Application::internetReachability() = options.offline ? NetworkReachability::NotReachable
                                                          : NetworkReachability::ReachableViaLocalAreaNetwork;
    // Set before anything that reads it: the folder, the records, the cloud saves and the database
    // all build on this path.
    Application::dataPath() = ResolveDataDir(options.dataDir);
    std::error_code ec;
    std::filesystem::create_directories(Application::dataPath(), ec);
    // A folder that cannot be made is logged and construction goes on, so a caller that wants to
    // stop has to check the folder beforehand.
    if (ec) Log::Error("Cannot create the data folder '" + Application::dataPath() + "': " + ec.message());
    // Seeded before the world and its systems exist, so a random draw made while they are built
    // already follows the seed from the options.
    Random::InitState(options.seed);
    PrefStore::Main().Open(Application::dataPath() + "/prefs.db");
    world_ = std::make_unique<World>();
    // Given a value first, so mode is defined whatever ParseMode makes of the text. Options from
    // ParseCommandLine hold one of four known words.
    CloudMode mode = CloudMode::SignedIn;
    CloudSave::ParseMode(options.cloud, mode);
    world_->AddSystem<CloudSave>(Application::dataPath(), mode);
    world_->AddSystem<RealtimeDatabase>(Application::dataPath());
    world_->AddSystem<PushMessaging>();
    world_->AddSystem<AdsClient>();
    content::RegisterScenes(*world_);
}

GameHost::~GameHost() {
    // Ends the world here, while the host's other members are still alive, whatever order they are
    // declared in.
    world_.reset();
}

// A scene name from the options replaces the boot scene. An unknown name fills error and loads
// nothing; otherwise the answer is that of LoadSceneNow, and error is left alone.
bool GameHost::Boot(std::string& error) {
    int index = content::BootSceneIndex;
    if (!options_.scene.empty()) {
        const engine::SceneEntry* e = world_->SceneByName(options_.scene);
        if (!e) {
            error = "lumbo: no scene named '" + options_.scene + "'";
            return false;
        }
        index = e->index;
    }
    return world_->LoadSceneNow(index);
}

void GameHost::RegisterScriptCommands(SimScript& script) {
    RegisterCommands(script, *world_);
}

// Some handlers keep a reference to world, so it must outlive the script's use of them. A handler
// returns false to refuse its line and says why in error.
void GameHost::RegisterCommands(SimScript& script, engine::World& world) {
    script.Register("note", "TEXT...", [](const std::vector<std::string>& args, std::string&) {
        std::string text;
        for (auto& a : args)
            text += (text.empty() ? "" : " ") + a;
        engine::Transcript::Write("note " + text);
        return true;
    });
    script.Register("press", "BUTTON", [](const std::vector<std::string>& args, std::string& error) {
        // Written before the attempt, so the transcript shows the press even when it is refused.
        engine::Transcript::Write("press " + args[0]);
        if (Velkor::UI::PopupInspector::Press(args[0])) return true;
        error = "no popup button '" + args[0] + "'";
        return false;
    });
    script.Register("click", "PATH", [&world](const std::vector<std::string>& args, std::string& error) {
        engine::Transcript::Write("click " + args[0]);
        return ClickScriptPath(world, args[0], error);
    });
    // back: the phone's back key (Escape on the desktop), pressed and released over two frames.
    script.Register("back", "", [](const std::vector<std::string>&, std::string&) {
        engine::Transcript::Write("back");
        engine::Input::KeyDown("escape");
        engine::Input::KeyUp("escape");
        return true;
    });
    // popup TITLE TEXT [CONFIRM [CANCEL]]: a popup as the game shows one, for replays and checks.
    script.Register(
        "popup", "TITLE TEXT [CONFIRM] [CANCEL]",
        [](const std::vector<std::string>& args, std::string& error) {
            using namespace Velkor::UI;
            // "popup T X" gets the confirm button "Oke" and no cancel text, while "popup T X Yes
            // No" names both.
            std::string confirm = args.size() > 2 ? args[2] : "Oke", cancel = args.size() > 3 ? args[3] : "";
            auto said = [](std::string what) {
                // The label is captured by value because the action may run after this handler has
                // returned and its locals are gone.
                return [what] { engine::Transcript::Write("popup-action " + what); };
            };
            engine::GameObject* shown = MenuManager::Popup(
                PopupMenuType::TextButton, args[0], args[1], "", confirm, cancel, said(confirm),
                cancel.empty() ? std::function<void()>{} : said(cancel), nullptr, true, true, true);
            if (shown) return true;
            error = "no menu manager in this scene";
            return false;
        });
    script.Register("loadmap", "SCENE", [](const std::vector<std::string>& args, std::string&) {
        // The name is passed on unchecked, and the command reports success whatever comes of it.
        TransitionUI::LoadMap(args[0]);
        return true;
    });
    script.Register("messages", "", [](const std::vector<std::string>&, std::string& error) {
        auto* m = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>();
        if (!m) {
            error = "no cross-scene messages";
            return false;
        }
        std::string keys;
        // Each key brings its own leading space, so with no messages the line is just "messages".
        for (auto& k : m->Messages())
            keys += " " + k;
        engine::Transcript::Write("messages" + keys);
        return true;
    });
    script.Register("send", "MESSAGE", [](const std::vector<std::string>& args, std::string& error) {
        auto* m = Instance::Find<Rivadan::Gameplay::CrossSceneMessage>();
        if (!m) {
            error = "no cross-scene messages";
            return false;
        }
        m->Send(args[0]);
        return true;
    });
    // The world is passed to the groups that ask for it, and the lifetime rule above holds for
    // them too if they keep the reference.
    RegisterDialogueCommands(script);
    RegisterStorageCommands(script);
    RegisterTankCommands(script);
    RegisterPlayerCommands(script, world);
    RegisterPondCommands(script);
    RegisterShopCommands(script, world);
    RegisterCarryCommands(script);
    RegisterBoothCommands(script);
    RegisterFisherCommands(script);
    RegisterWorldCommands(script, world);
    RegisterBoatCommands(script, world);
    RegisterBikeCommands(script, world);
    RegisterVillagerCommands(script);
    RegisterTraderCommands(script);
    RegisterThiefCommands(script);
    RegisterPassCommands(script);
    script.Register("quit", "", [](const std::vector<std::string>&, std::string&) {
        engine::Application::Quit();
        return true;
    });
}

// The poses are updated before any scene is added, so the hash does not depend on which figures
// were in view.
std::string GameHost::StateHashHex() {
    // Figures out of view advance without posing: their bones are brought up to date first.
    if (auto* animation = world_->FindSystem<engine::AnimationSystem>()) animation->UpdateAllPoses();
    StateHash h;
    auto& prefs = engine::PrefStore::Main();
    // The saved records count as state. The key goes in along with its value, so the same value
    // under another key is different input.
    for (const auto& key : prefs.Keys()) {
        h.Add(key);
        h.Add(prefs.GetString(key));
    }
    h.AddScenes(*world_);
    // Each helper adds its area to the same hash. State that should count when runs are compared
    // has to be added by one of them, or by the records and scenes above.
    HashStorageAndMissions(h);
    HashTanksAndStalls(h);
    HashPonds(h);
    HashBooths(h);
    HashFishers(h);
    HashWorld(h);
    HashBoatAndOutfit(h);
    HashBike(h);
    HashVillagers(h);
    HashTraders(h);
    HashThiefAndWalkers(h);
    HashPass(h);
    return h.Hex();
}

} // namespace app
