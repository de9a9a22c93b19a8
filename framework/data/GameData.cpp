/*
 * Owns a set of records and relays each record's save event to listeners of the whole set. The
 * constructor passes every record through adopt, which subscribes the relays before storing it, so
 * a save raises them from BaseData::prepareSave, ahead of the write. Saving and loading walk the
 * records in the order given, and do nothing but log when a required hook is missing. SaveAll and
 * LoadAll also just log without a Main, while RequireMain throws.
 */
#include "framework/data/GameData.h"

#include "engine/core/Log.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"
#include "framework/instance/Instance.h"

namespace Velkor::Data {

namespace {
auto logListenerFailure(const char* event) {
    return [event](std::string_view what) {
        engine::Log::Error(std::string("A listener of GameData::") + event + " failed: " + std::string(what));
    };
}
} // namespace

GameData::GameData(bool overrideMain, std::vector<std::unique_ptr<BaseData>> records) {
    if (overrideMain) Main = this;
    datas_.reserve(records.size());
    for (auto& record : records)
        adopt(std::move(record));
}

GameData::~GameData() {
    // A newer set may have taken over Main since, and destroying this one must not clear that
    // set's pointer.
    if (Main == this) Main = nullptr;
}

void GameData::adopt(std::unique_ptr<BaseData> record) {
    if (!record) {
        engine::Log::Error("GameData: a null record was given; it is left out of the set.");
        return;
    }
    BaseData* data = record.get();
    // Records and their set die together, so the raw pointers cannot dangle.
    data->OnDataSaved([this, data] { OnSavedData.InvokeEach(logListenerFailure("OnSavedData"), *data); });
    // The marker is unrelated to BaseData, so only a cast on the dynamic type finds it. A marked
    // record raises both events.
    if (dynamic_cast<IGooglePlayGameData*>(data))
        data->OnDataSaved(
            [this, data] { OnSavedGPGData.InvokeEach(logListenerFailure("OnSavedGPGData"), *data); });
    if (dynamic_cast<IInstancedData*>(data)) Instance::Set(static_cast<engine::Object*>(data));
    datas_.push_back(std::move(record));
}

bool GameData::hooksReady(const char* action) const {
    if (Encoder.Ready() && SaveMethod.Ready()) return true;
    engine::Log::Error(std::string("GameData: cannot ") + action +
                       ": no encoder or save method is installed (set GameData::Encoder and "
                       "GameData::SaveMethod first).");
    return false;
}

void GameData::SaveAllData() {
    if (!hooksReady("save the data")) return;
    for (auto& data : datas_)
        data->Save();
    // Inside a SaveBatch the loop above only notes the records, so this is raised before the batch
    // writes them.
    OnSavedAll.InvokeEach(logListenerFailure("OnSavedAll"));
}

void GameData::LoadAllData() {
    if (!hooksReady("load the data")) return;
    for (auto& data : datas_)
        data->Load();
}

GameData& GameData::RequireMain() {
    if (!Main) throw std::runtime_error("GameData: no Main set of records exists");
    return *Main;
}

void GameData::SaveAll() {
    if (!Main) {
        engine::Log::Error("GameData: cannot save all data, no Main set of records exists.");
        return;
    }
    Main->SaveAllData();
}

void GameData::LoadAll() {
    if (!Main) {
        engine::Log::Error("GameData: cannot load all data, no Main set of records exists.");
        return;
    }
    Main->LoadAllData();
}

} // namespace Velkor::Data
