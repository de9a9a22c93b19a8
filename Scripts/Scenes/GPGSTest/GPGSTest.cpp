/*
 * Drives a cloud save test from sign-in to loading, editing and saving records. Start sets up the
 * encoder and save method and signs in; the sign-in result leads to LoadData, which creates DATA
 * once and loads its records through EachRecordInTurn. Loads and Saves hold the keys now in
 * transfer and keep a record from being read and written at once. Progress is stored as text and
 * flags, which Update carries to the screen and the transcript.
 */
#include "Scripts/Scenes/GPGSTest/GPGSTest.h"

#include "Scripts/Data/CloudSnapshot.h"
#include "Scripts/Data/CurrencyData.h"
#include "Scripts/Data/GameInit.h"
#include "Scripts/Data/RecordSequence.h"
#include "Scripts/Data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"

#include <algorithm>
#include <charconv>

using Velkor::Data::BaseData;
using Velkor::Data::GameData;

namespace {
// Adds a key only if it is absent, so the lists act as sets that keep insertion order.
void addTo(std::vector<std::string>& list, const std::string& key) {
    if (std::find(list.begin(), list.end(), key) == list.end()) list.push_back(key);
}
bool holds(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}
std::string joined(const std::vector<std::string>& list) {
    std::string out;
    for (auto& k : list)
        out += (out.empty() ? "" : ",") + k;
    return out;
}
} // namespace

void GPGSTest::Start() {
    // Encoder and save method are set before the early return below, so they are in place even
    // without a cloud service.
    GameData::Encoder = Velkor::Data::Encoder::Json();
    GameData::SaveMethod = Velkor::Data::SaveMethod::Prefs(engine::PrefStore::Main());
    auto* cloud = engine::CloudSave::Main();
    if (!cloud) {
        engine::Log::Error("The cloud save test needs the cloud save service");
        return;
    }
    cloud->Activate(true);
    // The sign-in answer may arrive after this component is gone; the handle then turns it into a
    // no-op.
    engine::Handle<GPGSTest> self(this);
    cloud->SignInSilently([self](engine::SignInStatus s) {
        if (self) self->OnSignInResult(s);
    });
}

void GPGSTest::OnSignInResult(engine::SignInStatus status) {
    if (status == engine::SignInStatus::Success) LoadLog("Logged In!");
    // Loading starts whatever the status: Load falls back to a record's own Load when no cloud
    // copy can be applied.
    LoadData();
}

void GPGSTest::LoadData() {
    // The handler is added only along with a new DATA, so calling LoadData again does not
    // subscribe twice and save each record twice.
    if (!DATA) {
        DATA = GameInit::NewData();
        DATA->OnSavedGPGData.Add(this, [this](BaseData& record) {
            // The write finishes later, so its callback holds a handle and asks for the name only
            // if the record still exists.
            engine::Handle<BaseData> r(&record);
            Save(record, [this, r](bool ok) {
                if (!ok && r) SaveLog("Gagal Menyimpan Data " + r->Name());
            });
        });
    }
    engine::Handle<GPGSTest> self(this);
    StartCoroutine(ILoadData(DATA, [self](bool all) {
        if (!self) return;
        self->LoadLog(all ? "Berhasil Memuat Data." : "Gagal Memuat Data.");
        auto& currency = self->DATA->GetData<Velkor::Data::CurrencyData>();
        auto& user = self->DATA->GetData<Velkor::Data::UserData>();
        if (self->MoneyInput) self->MoneyInput->SetText(std::to_string(currency.Money));
        if (self->UserNameInput) self->UserNameInput->SetText(user.PlayerName);
    }));
}

engine::Routine GPGSTest::ILoadData(GameData* data, std::function<void(bool)> done) {
    // Adapts Load to the step shape EachRecordInTurn expects; reported becomes onLoaded, which is
    // how the sequence learns each record's result.
    RecordStep load = [this](BaseData& record, std::function<void(bool)> reported) {
        Load(record, reported);
    };
    engine::Routine sequence = EachRecordInTurn(data, load, nullptr, done);
    co_yield sequence;
}

void GPGSTest::Load(BaseData& data, std::function<void(bool)> onLoaded) {
    // Key and name are copied now because the callback needs them even if the record has gone by
    // then.
    const std::string key = data.Key(), name = data.Name();
    if (holds(Loads, key)) return;
    LoadLog("Memuat Data " + name + " . . .");
    AddLoad(key);
    engine::Log::Info("Loading " + name + "'s Data");
    engine::Handle<GPGSTest> self(this);
    engine::Handle<BaseData> record(&data);
    CloudSnapshot::Read(key, [self, record, key, name, onLoaded](CloudSnapshot::ReadResult result,
                                                                 const std::string& text, double playTime) {
        // The conditions short-circuit: ApplyText runs only when the read returned contents and
        // the record still exists.
        bool applied = result == CloudSnapshot::ReadResult::Contents && record &&
                       record->ApplyText(text, playTime, "cloud copy").applied;
        // A record restored by its own Load still counts as not applied, so the log and onLoaded
        // report the cloud read as failed.
        if (!applied && record) record->Load();
        if (self) self->LoadLog("Data " + name + (applied ? " Dimuat." : " Gagal Dimuat."));
        if (onLoaded) onLoaded(applied);
        // The key leaves Loads only after onLoaded has returned, so a Save of the same record made
        // inside onLoaded is still ignored.
        if (self) self->RemoveLoad(key);
    });
}

void GPGSTest::Save(BaseData& data, std::function<void(bool)> OnCompleted) {
    auto* cloud = engine::CloudSave::Main();
    const std::string key = data.Key(), name = data.Name();
    // A save is skipped without a signed-in service, while the same record is already being
    // written, or while it is being read, when its contents may be about to be replaced.
    if (!cloud || holds(Saves, key) || holds(Loads, key) || !cloud->IsAuthenticated()) return;
    SaveLog("Menyimpan Data " + name);
    AddSave(key);
    engine::Log::Info("Saving " + name + "'s Data");
    engine::Handle<GPGSTest> self(this);
    engine::Handle<BaseData> record(&data);
    // Text and play time are passed as functions that look the record up through its handle when
    // called, not as values taken here.
    CloudSnapshot::Write(
        key, [record] { return record && GameData::Encoder.Encode ? GameData::Encoder.Encode(*record) : ""; },
        [record] { return record ? record->PlayTime() : 0.0; },
        [self, key, name, OnCompleted](bool ok) {
            if (self) self->SaveLog((ok ? "Berhasil Menyimpan Data " : "Gagal Menyimpan Data ") + name + "!");
            if (OnCompleted) OnCompleted(ok);
            if (self) self->RemoveSave(key);
        });
}

void GPGSTest::SaveData() {
    // DATA stays null until LoadData has run, so saving before the sign-in result does nothing.
    if (!DATA) return;
    engine::Handle<GPGSTest> self(this);
    StartCoroutine(ISaveData(DATA, [self](bool all) {
        if (self) self->SaveLog(all ? "Data Berhasil Disimpan" : "Gagal Menyimpan Data");
    }));
}

engine::Routine GPGSTest::ISaveData(GameData* data, std::function<void(bool)> done) {
    RecordStep save = [this](BaseData& record, std::function<void(bool)> reported) {
        Save(record, reported);
    };
    engine::Routine sequence = EachRecordInTurn(data, save, nullptr, done);
    co_yield sequence;
}

void GPGSTest::SaveDataParrarel() {
    // Leaves the saving to SaveAllData in one call, where SaveData steps through the records with
    // EachRecordInTurn.
    if (DATA) DATA->SaveAllData();
}

void GPGSTest::SetMoney(const std::string& Count) {
    if (!DATA) return;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(Count.data(), Count.data() + Count.size(), value);
    // The whole text must be one number that fits 64 bits and is not negative: "250" passes, while
    // "12a" stops at the letter, "-5" fails the sign test and an overlong number sets ec.
    if (ec != std::errc() || end != Count.data() + Count.size() || value < 0) {
        // Not a whole number: nothing is stored.
        SaveLog("Jumlah uang tidak valid");
        return;
    }
    auto& currency = DATA->GetData<Velkor::Data::CurrencyData>();
    currency.Money = value;
    currency.Save();
}

void GPGSTest::SetNickName(const std::string& Name) {
    if (!DATA) return;
    auto& user = DATA->GetData<Velkor::Data::UserData>();
    user.PlayerName = Name;
    user.Save();
}

// Only the newest text is kept: two calls before the next Update show and record just the second.
void GPGSTest::LoadLog(const std::string& text) {
    LoadLogText = text;
    SendLoadLog = true;
}
void GPGSTest::SaveLog(const std::string& text) {
    SaveLogText = text;
    SendSaveLog = true;
}
void GPGSTest::AddLoad(const std::string& key) {
    addTo(Loads, key);
    UpdateLoads = true;
}
void GPGSTest::RemoveLoad(const std::string& key) {
    std::erase(Loads, key);
    // The flag makes the next Update rebuild the status text, which ends up blank once the last
    // key is gone.
    UpdateLoads = true;
}
void GPGSTest::AddSave(const std::string& key) {
    addTo(Saves, key);
    UpdateSaves = true;
}
void GPGSTest::RemoveSave(const std::string& key) {
    std::erase(Saves, key);
    UpdateSaves = true;
}

// Each flag is cleared once handled, so texts are rewritten and transcript lines added only after
// a change. A log line reaches the transcript even when its text widget is not set.
void GPGSTest::Update() {
    if (SendLoadLog) {
        if (LoadText) LoadText->text = LoadLogText;
        engine::Transcript::Write("gpgs-load " + LoadLogText);
        LoadLogText.clear();
        SendLoadLog = false;
    }
    if (SendSaveLog) {
        if (SaveText) SaveText->text = SaveLogText;
        engine::Transcript::Write("gpgs-save " + SaveLogText);
        SaveLogText.clear();
        SendSaveLog = false;
    }
    if (UpdateLoads) {
        if (LoadStatusText) LoadStatusText->text = joined(Loads);
        UpdateLoads = false;
    }
    if (UpdateSaves) {
        if (SaveStatusText) SaveStatusText->text = joined(Saves);
        UpdateSaves = false;
    }
}

void moxelTester::Update() {
    // Key "1" picks index 0 and key "9" index 8; objects beyond the ninth have no key.
    for (std::size_t i = 0; i < gameObjects.size() && i < 9; ++i)
        if (engine::Input::GetKeyDown(std::to_string(i + 1))) Select(static_cast<int>(i));
}

// Activates the object at index and deactivates the others, skipping handles that are empty. An
// index outside the list, such as -1, hides them all.
void moxelTester::Select(int index) {
    for (std::size_t i = 0; i < gameObjects.size(); ++i)
        if (auto* g = gameObjects[i].Get()) g->SetActive(static_cast<int>(i) == index);
}
