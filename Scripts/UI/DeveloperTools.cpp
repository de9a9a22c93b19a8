/*
 * Catches error messages from the engine log and stores them in the settings record. OnLog only
 * notes a message; Update writes it to the record and to the list shown, then saves. One
 * registered copy does this across scenes, and claim decides which.
 */
#include "Scripts/UI/DeveloperTools.h"

#include "framework/instance/Instance.h"

// Whichever copy is the registered one keeps the data; any other copy removes itself.
bool DeveloperTools::claim() {
    auto* registered = Instance::Find<DeveloperTools>();
    if (registered && registered != this) {
        engine::Destroy(gameObject());
        return false;
    }
    if (!registered) {
        Instance::Set(this);
        // Detached first, so that it no longer shares the fate of a parent belonging to the scene.
        transform()->SetParent(nullptr);
        engine::DontDestroyOnLoad(gameObject());
    }
    return true;
}

void DeveloperTools::Awake() {
    claim();
}

void DeveloperTools::Init(Velkor::Data::OtherData* Data) {
    if (!claim()) return;
    // A repeated call with the same record keeps the list; another record replaces it.
    if (Initialized && data.Get() == Data) return;
    data = Data;
    Logs = Data ? Data->DebugLogs : std::vector<std::string>{};
    Initialized = true;
}

void DeveloperTools::OnLog(const std::string& condition, const std::string& stackTrace,
                           engine::LogType type) {
    if (type == engine::LogType::Warning || type == engine::LogType::Log) return;
    // An error repeated with the same trace, such as one raised every frame, is stored once in a
    // row.
    if (stackTrace == lastTrace) return;
    savedLogMessage = condition + "\n\nTrace : <color=#993300>" + stackTrace + "</color>";
    saveLog = true;
    lastTrace = stackTrace;
}

void DeveloperTools::Update() {
    if (saveLog && data && !savedLogMessage.empty()) {
        auto& stored = data->DebugLogs;
        stored.push_back(savedLogMessage);
        Logs.push_back(savedLogMessage);
        // One entry is added at a time, so dropping one is enough: the 51st message pushes out the
        // oldest.
        if (stored.size() > MaxLogs) stored.erase(stored.begin());
        if (Logs.size() > MaxLogs) Logs.erase(Logs.begin());
        data->Save();
    }
    saveLog = false;
    savedLogMessage.clear();
}

void DeveloperTools::Connect() {
    // A second call must not add a second listener, whose id would overwrite the first and leave
    // that one impossible to remove.
    if (listener_) return;
    engine::Handle<DeveloperTools> self(this);
    listener_ =
        engine::Log::AddListener([self](const std::string& m, const std::string& s, engine::LogType t) {
            if (self) self->OnLog(m, s, t);
        });
}

void DeveloperTools::End() {
    if (listener_) engine::Log::RemoveListener(listener_);
    listener_ = 0;
}

void DeveloperTools::OnDestroy() {
    End();
}
