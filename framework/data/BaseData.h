#pragma once
// One saved record: the player's profile, the ponds, the settings. A record lists its saved
// members with ENGINE_SERIALIZABLE and starts its body with ENGINE_TYPE, so the registry and
// GameData::GetData know it by its own class name:
//
//     class UserData : public BaseData, public IInstancedData {
//         ENGINE_TYPE(UserData)
//     public:
//         std::string PlayerName = "Player";
//         int Level = 1;
//         ENGINE_SERIALIZABLE(UserData, PlayerName, Level)
//         UserData() { SetKey("UserData"); SetName("Data Pemain"); }
//     };
//
// Key, Name, the OnSaved listeners and the first-run flag are not part of the saved text.
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/data/Json.h"

#include <functional>
#include <string>

namespace Velkor::Data {

class BaseData : public engine::Object, public engine::json::Serializable {
    ENGINE_TYPE(BaseData)
public:
    ~BaseData() override = default;

    // Where the record is stored; each record sets its own, its class name.
    const std::string& Key() const { return key_; }
    // What the player sees for it.
    const std::string& Name() const { return name_; }

    // Raises OnSaved, then writes the encoded record under Key through GameData::SaveMethod.
    void Save();
    // Reads the stored text onto the record; with nothing stored, runs OnNoData once per run.
    void Load();

    engine::Subscription OnDataSaved(std::function<void()> action) { return OnSaved.Add(std::move(action)); }

protected:
    BaseData() = default;

    // First-run defaults, for when nothing has been stored under Key yet.
    virtual void OnNoData() {}

    void SetKey(std::string key) { key_ = std::move(key); }
    void SetName(std::string name) { name_ = std::move(name); }

    // Raised at the start of every Save, before the write.
    engine::Event<> OnSaved;

private:
    std::string key_ = "NewData";
    std::string name_ = "Data Baru";
    bool noDataInitialized_ = false;
};

} // namespace Velkor::Data
