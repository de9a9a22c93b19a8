#pragma once
// Keeps the last error messages of the engine log in the settings record, for the developer tab.
#include "Scripts/Data/OtherData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

class DeveloperTools : public engine::Component {
    ENGINE_TYPE(DeveloperTools)
public:
    static constexpr std::size_t MaxLogs = 50;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Init(Velkor::Data::OtherData* Data);
    void OnLog(const std::string& condition, const std::string& stackTrace, engine::LogType type);
    // Follows the engine's log messages (the developer tab asks for this while it is shown).
    void Connect();
    void End();

    const std::vector<std::string>& logs() const { return Logs; }

private:
    bool claim();
    engine::Handle<Velkor::Data::OtherData> data;
    bool Initialized = false;
    std::string savedLogMessage;
    bool saveLog = false;
    std::string lastTrace;
    std::vector<std::string> Logs;
    int listener_ = 0;
};
