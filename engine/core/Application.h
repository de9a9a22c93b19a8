#pragma once
// Facts about the running application; all settable, for tests and the simulator.
#include <string>

namespace engine {

enum class RuntimePlatform { Desktop, Android };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static std::string& version() { return state().version; }
    static RuntimePlatform& platform() { return state().platform; }
    static bool isEditor() { return false; }
    static NetworkReachability& internetReachability() { return state().reachability; }
    static bool IsMobile() { return state().platform == RuntimePlatform::Android; }
    static bool IsOnline() { return state().reachability != NetworkReachability::NotReachable; }
    // The data folder: saves, the preference store, cloud snapshots.
    static std::string& dataPath() { return state().dataPath; }
    // A stable identifier of this device: made once and kept in the data folder.
    static std::string deviceUniqueIdentifier();
    // Asks the main loop to end after this frame.
    static void Quit() { state().quitRequested = true; }
    static bool& quitRequested() { return state().quitRequested; }
    static void Reset() { state() = State{}; }

private:
    struct State {
        std::string version = LUMBO_VERSION;
        RuntimePlatform platform = RuntimePlatform::Desktop;
        NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
        std::string dataPath;
        bool quitRequested = false;
    };
    static State& state() {
        static State s;
        return s;
    }
};

} // namespace engine
