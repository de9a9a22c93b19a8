#include "Scripts/Data/GooglePlayData.h"

#include "Scripts/Data/CloudSnapshot.h"
#include "Scripts/Data/RecordSequence.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/CloudSave.h"
#include "framework/instance/Instance.h"

#include <algorithm>
#include <memory>

using Velkor::Data::BaseData;
using Velkor::Data::GameData;

bool GooglePlayData::has(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
void GooglePlayData::AddLoad(const std::string& key) {
    if (!has(Loads, key)) Loads.push_back(key);
}
void GooglePlayData::RemoveLoad(const std::string& key) {
    std::erase(Loads, key);
}
void GooglePlayData::AddSave(const std::string& key) {
    if (!has(Saves, key)) Saves.push_back(key);
}
void GooglePlayData::RemoveSave(const std::string& key) {
    std::erase(Saves, key);
}

void GooglePlayData::Init(GameData* Data, std::function<void(const std::string&)> onLogAction) {
    if (Instance::Has<GooglePlayData>()) engine::Log::Info("Double Google Play Data Detected");
    engine::DontDestroyOnLoad(gameObject());
    onLog = std::move(onLogAction);
    if (Data == DATA) return;
    Instance::Set(this);
    Rebind(Data);
}

void GooglePlayData::Rebind(GameData* Data) {
    if (Data == DATA) return;
    if (DATA) DATA->OnSavedGPGData.Remove(saved_);
    saved_ = {};
    DATA = Data;
    queued_.clear();
    loadedFromCloud_.clear();
    if (DATA && engine::CloudSave::Main())
        saved_ = DATA->OnSavedGPGData.Add(this, [this](BaseData& record) { Save(record, [](bool) {}); });
}

void GooglePlayData::Save(BaseData& Data, std::function<void(bool)> OnCompleted) {
    auto* cloud = engine::CloudSave::Main();
    const std::string key = Data.Key();
    if (!cloud || has(Loads, key) || !engine::Application::IsOnline() || !cloud->IsAuthenticated()) return;
    // A record that started over (its device text unreadable) must not replace a cloud copy
    // this run did not read: that copy, played longer, wins at the next start.
    if (Data.StartedOver() && cloud->Exists(key)) {
        if (keptCloud_.insert(key).second)
            engine::Log::Warning(
                "The cloud copy of " + key +
                " is not replaced by a record that started over; it is read at the next start");
        return;
    }
    if (has(Saves, key)) {
        // The write in flight took its text earlier; this one goes when it answers.
        queued_.insert(key);
        return;
    }
    AddSave(key);
    engine::Log::Info("Saving " + Data.Name() + "'s Data");
    engine::Handle<GooglePlayData> self(this);
    engine::Handle<BaseData> record(&Data);
    CloudSnapshot::Write(
        // The time is the one stored with the device's last change, so both sides compare the
        // same value: a later change on the device always has the longer time, and a text taken
        // here at the commit is never older than the device's of that time (the cloud wins a tie).
        key, [record] { return record && GameData::Encoder.Encode ? GameData::Encoder.Encode(*record) : ""; },
        [record] { return record ? record->StoredPlayTime() : 0.0; },
        [self, record, key, OnCompleted](bool ok) {
            if (OnCompleted) OnCompleted(ok);
            if (!self) return;
            self->RemoveSave(key);
            if (self->queued_.erase(key) && record) self->Save(*record, nullptr);
        });
}

void GooglePlayData::Load(BaseData& Data, std::function<void(bool)> onLoaded,
                          std::function<void()> onFailed) {
    const std::string key = Data.Key();
    if (!engine::CloudSave::Main() || has(Loads, key)) return;
    const std::string name = Data.Name();
    log("Memuat Data " + name + " . . .");
    AddLoad(key);
    engine::Log::Info("Loading " + name + "'s Data");
    engine::Handle<GooglePlayData> self(this);
    engine::Handle<BaseData> record(&Data);
    CloudSnapshot::Read(key, [self, record, key, name, onLoaded, onFailed](CloudSnapshot::ReadResult result,
                                                                           const std::string& text,
                                                                           double cloudTime) {
        bool applied = false; // the cloud copy is in the record now
        bool settled = false; // the record holds the copy that won, cloud or device
        if (result == CloudSnapshot::ReadResult::Contents && record) {
            const auto& method = GameData::SaveMethod;
            const bool onDevice = method.HasData && method.HasData(key);
            const double deviceTime = onDevice ? record->StoredPlayTime() : 0;
            const std::string deviceText = onDevice ? method.Load(key) : "";
            // "Data Google" at a re-login takes the cloud copy, however long the device one was played.
            const bool cloudFirst = self && self->preferCloud_;
            const bool deviceLonger = onDevice && !cloudFirst && deviceTime > cloudTime;
            if (deviceLonger && record->LoadReadable()) {
                // Played longer here (offline, or the last write did not reach the cloud).
                engine::Log::Info("The device copy of " + key +
                                  " was played longer than the cloud copy; it is kept");
                if (text != deviceText) {
                    const std::string aside = record->KeepAside(text, "cloud-lost");
                    if (!aside.empty())
                        engine::Log::Info("The cloud copy of " + key + " is kept as '" + aside + "'");
                }
                settled = true;
            } else {
                // An unreadable copy never wins, however long it was played.
                if (deviceLonger)
                    engine::Log::Error("The device copy of " + key +
                                       " was played longer but cannot be read; the cloud copy is used");
                auto decoded = record->ApplyText(text, cloudTime, "cloud copy");
                if (decoded.applied && decoded.members == 0) {
                    // Nothing the record knows, as `{}`: no cloud copy, not a reset to defaults.
                    engine::Log::Warning("The cloud copy of " + key +
                                         " holds none of its members; it counts as no cloud copy");
                } else if (decoded.applied) {
                    applied = settled = true;
                    if (onDevice && deviceText != text) {
                        const std::string aside = record->KeepAside(deviceText, "device-lost");
                        if (!aside.empty())
                            engine::Log::Info("The device copy of " + key + " is kept as '" + aside + "'");
                    }
                } else {
                    // The service's copy is kept aside before a later save replaces it.
                    auto* cloud = engine::CloudSave::Main();
                    const std::string aside = cloud ? cloud->KeepAside(key) : "";
                    engine::Log::Error("The cloud copy of " + key + " cannot be read (" + decoded.reason +
                                       "); the device copy is used" +
                                       (aside.empty() ? "" : "; the cloud copy is kept as '" + aside + "'"));
                }
            }
        }
        if (settled) {
            if (self) self->loadedFromCloud_.insert(key);
            if (onLoaded) onLoaded(true);
        } else {
            // The device copy stands in whenever the cloud copy cannot be used.
            if (record) record->Load();
            // A copy the service itself cannot read is moved aside, so a later save cannot replace it.
            auto* cloud = engine::CloudSave::Main();
            if (result == CloudSnapshot::ReadResult::Failed && cloud && cloud->Unreadable(key))
                cloud->KeepAside(key);
            if (result == CloudSnapshot::ReadResult::Failed) {
                if (onFailed) onFailed();
            } else if (onLoaded) {
                onLoaded(false);
            }
        }
        if (!self) return;
        self->log("Data " + name + (applied || settled ? " Dimuat." : " Gagal Dimuat."));
        self->RemoveLoad(key);
    });
}

void GooglePlayData::LoadData(std::function<void(bool)> OnCompleted, std::function<void()> OnFailed,
                              std::function<void(float)> OnProgress) {
    auto* cloud = engine::CloudSave::Main();
    if (!cloud || !cloud->IsAuthenticated()) {
        log("Gagal Terhubung . . .");
        if (OnProgress) OnProgress(1);
        if (OnFailed) OnFailed();
        return;
    }
    loadedFromCloud_.clear();
    engine::Handle<GooglePlayData> self(this);
    StartCoroutine(ILoadData(
        DATA,
        [self, OnCompleted](bool all) {
            if (self) {
                self->preferCloud_ = false;
                self->log(all ? "Berhasil Memuat Data." : "Gagal Memuat Data.");
            }
            if (OnCompleted) OnCompleted(all);
        },
        [self, OnFailed] {
            if (self) self->preferCloud_ = false;
            if (OnFailed) OnFailed();
        },
        OnProgress));
}

engine::Routine GooglePlayData::ILoadData(GameData* data, std::function<void(bool)> OnCompleted,
                                          std::function<void()> OnFailed,
                                          std::function<void(float)> OnProgress) {
    if (!data) co_return;
    const float count = static_cast<float>(data->Datas().size());
    RecordStep load = [this, OnFailed](BaseData& record, std::function<void(bool)> done) {
        Load(record, done, [OnFailed] {
            if (OnFailed) OnFailed();
        });
    };
    auto progress = [OnProgress, count](std::size_t done) {
        if (OnProgress) OnProgress(static_cast<float>(done) / count);
    };
    engine::Routine sequence = EachRecordInTurn(data, load, progress, OnCompleted);
    co_yield sequence;
}

void GooglePlayData::SaveData() {
    if (DATA) StartCoroutine(ISaveData(DATA, [](bool) {}));
}

void GooglePlayData::SaveDataParrarel() {
    if (DATA) DATA->SaveAllData();
}

engine::Routine GooglePlayData::ISaveData(GameData* data, std::function<void(bool)> OnCompleted) {
    RecordStep save = [this](BaseData& record, std::function<void(bool)> done) { Save(record, done); };
    engine::Routine sequence = EachRecordInTurn(data, save, nullptr, OnCompleted);
    co_yield sequence;
}
