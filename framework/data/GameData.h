#pragma once
// The game's set of saved records, saved and loaded in the order given. One set is Main; the
// statics (SaveAll, Get<T>, ...) work on it. The set owns its records for the whole run; the
// Instance registry only holds weak handles to those marked IInstancedData.
//
// Lookups that find nothing (GetData<T> without such a record, Get<T> without a Main) are
// programming errors and throw std::runtime_error. Saving or loading without the hooks
// installed only logs an error, so a missing set-up never brings the game down.
#include "engine/core/Event.h"
#include "framework/data/BaseData.h"
#include "framework/data/Encoder.h"
#include "framework/data/SaveMethod.h"

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velkor::Data {

class GameData {
public:
    template <std::derived_from<BaseData>... Records>
    explicit GameData(bool overrideMain, std::unique_ptr<Records>... records)
        : GameData(overrideMain, list(std::move(records)...)) {}
    GameData(bool overrideMain, std::vector<std::unique_ptr<BaseData>> records);
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // The set the statics use; cleared when that set is destroyed.
    static inline GameData* Main = nullptr;
    // The hooks every record saves and loads through.
    static inline Velkor::Data::Encoder Encoder;
    static inline Velkor::Data::SaveMethod SaveMethod;

    // Raised once SaveAllData has saved every record.
    engine::Event<> OnSavedAll;
    // Raised whenever any record of the set is saved, before its write.
    engine::Event<BaseData&> OnSavedData;
    // Raised whenever a record marked IGooglePlayGameData is saved, before its write.
    engine::Event<BaseData&> OnSavedGPGData;

    const std::vector<std::unique_ptr<BaseData>>& Datas() const { return datas_; }

    void SaveAllData();
    void LoadAllData();
    // Adds play time to every loaded record.
    void AddPlayTime(double seconds) {
        for (auto& data : datas_)
            data->AddPlayTime(seconds);
    }

    // The first record that is a T (or derives from it).
    template <class T> T& GetData() {
        for (auto& data : datas_)
            if (auto* found = dynamic_cast<T*>(data.get())) return *found;
        throw std::runtime_error(std::string("GameData: this set has no record of type ") +
                                 T::StaticTypeName());
    }
    template <class T> void SaveData() { GetData<T>().Save(); }

    engine::Subscription OnAllDataSaved(std::function<void()> action) {
        return OnSavedAll.Add(std::move(action));
    }
    engine::Subscription OnDataSaved(std::function<void(BaseData&)> action) {
        return OnSavedData.Add(std::move(action));
    }
    engine::Subscription OnGPGDataSaved(std::function<void(BaseData&)> action) {
        return OnSavedGPGData.Add(std::move(action));
    }

    static void SaveAll();
    static void LoadAll();
    template <class T> static T& Get() { return RequireMain().GetData<T>(); }
    template <class T> static void Save() { RequireMain().SaveData<T>(); }

private:
    template <class... Records>
    static std::vector<std::unique_ptr<BaseData>> list(std::unique_ptr<Records>... records) {
        std::vector<std::unique_ptr<BaseData>> all;
        all.reserve(sizeof...(Records));
        (all.push_back(std::move(records)), ...);
        return all;
    }
    static GameData& RequireMain();
    bool hooksReady(const char* action) const;
    void adopt(std::unique_ptr<BaseData> record);

    std::vector<std::unique_ptr<BaseData>> datas_;
};

} // namespace Velkor::Data
