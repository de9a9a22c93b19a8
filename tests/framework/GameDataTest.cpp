/*
 * Checks how a set of data records loads, saves, announces its saves and registers itself, mostly
 * against a store held in a map. The store, encoder and main set are static members of GameData,
 * so the fixture swaps in its own hooks and puts the old ones back afterwards. Records and hooks
 * write to one shared trace, which lets a test compare the order of events and writes. A record
 * has to be loaded before it may be saved, so most tests load first, even from an empty store.
 */
#include "framework/data/GameData.h"

#include "engine/data/PrefStore.h"
#include "framework/data/IGooglePlayGameData.h"
#include "framework/data/IInstancedData.h"
#include "framework/instance/Instance.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <map>

using namespace Velkor::Data;
using testing_support::LogCapture;

namespace {

// What happened, in order, across records, events and the store.
std::vector<std::string>* Trace = nullptr;
// Does nothing outside a running test, when the trace pointer is null.
void Note(const std::string& what) {
    if (Trace) Trace->push_back(what);
}

// The IInstancedData base is what puts this record in the instance registry; PlainRecord lacks it
// and stays out.
class ProfileRecord : public BaseData, public IInstancedData {
    ENGINE_TYPE(ProfileRecord)
public:
    std::string Nick = "Pemain";
    int Level = 1;
    std::vector<int> Fish{1, 2};
    ENGINE_SERIALIZABLE(ProfileRecord, Nick, Level, Fish)

    ProfileRecord() {
        SetKey("ProfileRecord");
        SetName("Profil");
    }
    // Not in the serialized list, so it counts calls on this object only and is never written to
    // the store.
    int noDataRuns = 0;

protected:
    void OnNoData() override {
        ++noDataRuns;
        // Differs from the default of 1, so a test can tell a first run from an untouched record.
        Level = 5;
    }
};

class CloudRecord : public BaseData, public IGooglePlayGameData {
    ENGINE_TYPE(CloudRecord)
public:
    long Coins = 0;
    ENGINE_SERIALIZABLE(CloudRecord, Coins)

    CloudRecord() {
        SetKey("CloudRecord");
        // Hooked in the constructor, so it runs ahead of the listeners that a set adds later.
        OnSaved.Add([] { Note("own:CloudRecord"); });
    }
};

class PlainRecord : public BaseData {
    ENGINE_TYPE(PlainRecord)
public:
    std::string Memo;
    ENGINE_SERIALIZABLE(PlainRecord, Memo)

    PlainRecord() { SetKey("PlainRecord"); }
};

// Inherits the key as well as the fields, so it shares its place in the store with ProfileRecord.
// It serves to test lookup by base type.
class SpecialProfile : public ProfileRecord {
    ENGINE_TYPE(SpecialProfile)
};

// A store in a map, hooks installed, Main and the hooks put back afterwards.
class GameDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept as copies because the hooks set below capture this fixture and must not outlive it.
        savedMain_ = GameData::Main;
        savedEncoder_ = GameData::Encoder;
        savedMethod_ = GameData::SaveMethod;
        Trace = &trace;
        GameData::Encoder = Encoder::Json();
        GameData::SaveMethod.Save = [this](const std::string& key, const std::string& text) {
            Note("write:" + key);
            store[key] = text;
        };
        GameData::SaveMethod.SaveTogether = [this](const std::string& key, const std::string& text,
                                                   const std::string& timeKey, const std::string& time) {
            // Notes only the record's key, so a save shows up as one write even though the play
            // time is stored with it.
            Note("write:" + key);
            store[key] = text;
            store[timeKey] = time;
        };
        // Throws when the key is missing, so a load that did not ask HasData first would fail the
        // test.
        GameData::SaveMethod.Load = [this](const std::string& key) { return store.at(key); };
        GameData::SaveMethod.HasData = [this](const std::string& key) { return store.contains(key); };
    }
    void TearDown() override {
        Trace = nullptr;
        GameData::Main = savedMain_;
        GameData::Encoder = savedEncoder_;
        GameData::SaveMethod = savedMethod_;
    }

    // Loads the set as if the store held exactly its current values, so it may save.
    void LoadAsStored(GameData& data) {
        // Stored before loading, so the load finds data, OnNoData does not run and the values stay
        // as the test set them.
        for (auto& record : data.Datas())
            store[record->Key()] = record->EncodeJson();
        data.LoadAllData();
    }

    std::map<std::string, std::string> store;
    std::vector<std::string> trace;
    LogCapture log;

private:
    GameData* savedMain_ = nullptr;
    Velkor::Data::Encoder savedEncoder_;
    Velkor::Data::SaveMethod savedMethod_;
};

} // namespace

TEST_F(GameDataTest, FreshStoreKeepsDefaultsAndRunsOnNoDataOnce) {
    GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<PlainRecord>());
    auto& profile = data.GetData<ProfileRecord>();
    data.LoadAllData();
    EXPECT_EQ(profile.noDataRuns, 1);
    EXPECT_EQ(profile.Level, 5);
    EXPECT_EQ(profile.Nick, "Pemain");

    // The store is still empty, yet the second load does not run OnNoData again on the same
    // record.
    data.LoadAllData();
    EXPECT_EQ(profile.noDataRuns, 1);
    EXPECT_TRUE(store.empty()) << "loading writes nothing";
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GameDataTest, SuccessfulLoadDoesNotCountAsFirstRun) {
    store["ProfileRecord"] = R"({"Nick":"Sari","Level":3})";
    GameData data(true, std::make_unique<ProfileRecord>());
    auto& profile = data.GetData<ProfileRecord>();
    data.LoadAllData();
    EXPECT_EQ(profile.noDataRuns, 0);
    EXPECT_EQ(profile.Level, 3);

    // The earlier load had found data, so the record has not had its first run yet, and emptying
    // the store now brings it about.
    store.clear();
    data.LoadAllData();
    EXPECT_EQ(profile.noDataRuns, 1);
}

TEST_F(GameDataTest, StoredTextLackingANewFieldKeepsItsDefault) {
    store["ProfileRecord"] = R"({"Nick":"Sari"})";
    GameData data(true, std::make_unique<ProfileRecord>());
    data.LoadAllData();
    auto& profile = data.GetData<ProfileRecord>();
    EXPECT_EQ(profile.Nick, "Sari");
    EXPECT_EQ(profile.Level, 1);
    // A list missing from the stored text keeps its default too, and is not emptied.
    EXPECT_EQ(profile.Fish, (std::vector<int>{1, 2}));
    EXPECT_EQ(profile.noDataRuns, 0);
}

// For each record its own listeners come first, then the set's, then the cloud event where the
// record is marked for it, and only then the write. A listener can therefore still change what
// gets stored.
TEST_F(GameDataTest, SaveAllDataRaisesEventsInListOrderAndAllOnceAtTheEnd) {
    GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<CloudRecord>(),
                  std::make_unique<PlainRecord>());
    data.OnDataSaved([](BaseData& d) { Note("data:" + d.Key()); });
    data.OnGPGDataSaved([](BaseData& d) { Note("gpg:" + d.Key()); });
    data.OnAllDataSaved([] { Note("all"); });
    LoadAsStored(data);

    data.SaveAllData();
    EXPECT_EQ(trace, (std::vector<std::string>{"data:ProfileRecord", "write:ProfileRecord", "own:CloudRecord",
                                               "data:CloudRecord", "gpg:CloudRecord", "write:CloudRecord",
                                               "data:PlainRecord", "write:PlainRecord", "all"}));
    // Fields are written in the order in which the serialized list names them.
    EXPECT_EQ(store.at("ProfileRecord"), R"({"Nick":"Pemain","Level":1,"Fish":[1,2]})");
    EXPECT_EQ(store.at("CloudRecord"), R"({"Coins":0})");
}

TEST_F(GameDataTest, MarkersDecideRegistrationAndTheCloudEvent) {
    GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<PlainRecord>());
    EXPECT_TRUE(Instance::Has<ProfileRecord>());
    EXPECT_EQ(Instance::Get<ProfileRecord>(), &data.GetData<ProfileRecord>());
    EXPECT_FALSE(Instance::Has<PlainRecord>());
    EXPECT_FALSE(Instance::Has<BaseData>()) << "registered under the runtime class name";

    int cloud = 0, any = 0;
    data.OnGPGDataSaved([&](BaseData&) { ++cloud; });
    data.OnDataSaved([&](BaseData&) { ++any; });
    LoadAsStored(data);
    data.SaveData<PlainRecord>();
    data.SaveData<ProfileRecord>();
    EXPECT_EQ(any, 2);
    // Neither saved record carries the cloud marker, so the general event fires twice and this one
    // not at all.
    EXPECT_EQ(cloud, 0);
}

TEST_F(GameDataTest, RegistryEntryGoesWithTheSet) {
    {
        // Passing false keeps the set from becoming Main but not from registering its records; the
        // entry goes when the set is destroyed.
        GameData data(false, std::make_unique<ProfileRecord>());
        ASSERT_TRUE(Instance::Has<ProfileRecord>());
    }
    EXPECT_FALSE(Instance::Has<ProfileRecord>());
}

TEST_F(GameDataTest, OnlyOverridingSetsBecomeMain) {
    GameData first(true, std::make_unique<ProfileRecord>());
    EXPECT_EQ(GameData::Main, &first);
    // Needed for SaveAll below to write anything. The other set is loaded as well, so its missing
    // record can only mean that it is not Main.
    first.LoadAllData();
    {
        GameData other(false, std::make_unique<PlainRecord>());
        other.LoadAllData();
        EXPECT_EQ(GameData::Main, &first);
        GameData::SaveAll();
        EXPECT_TRUE(store.contains("ProfileRecord"));
        EXPECT_FALSE(store.contains("PlainRecord"));
    }
    {
        GameData replacing(true, std::make_unique<PlainRecord>());
        EXPECT_EQ(GameData::Main, &replacing);
    }
    // The first set is still alive, but Main is cleared and not handed back to it.
    EXPECT_EQ(GameData::Main, nullptr) << "a destroyed Main does not dangle";
}

TEST_F(GameDataTest, GetFindsTheFirstMatchingRecordOrThrows) {
    GameData data(true, std::make_unique<PlainRecord>(), std::make_unique<SpecialProfile>(),
                  std::make_unique<ProfileRecord>());
    // The derived record stands before the exact type in the list, so asking for the base type
    // finds it first.
    EXPECT_EQ(&GameData::Get<ProfileRecord>(), data.Datas()[1].get());
    EXPECT_EQ(&data.GetData<BaseData>(), data.Datas()[0].get());
    EXPECT_THROW(data.GetData<CloudRecord>(), std::runtime_error);
    EXPECT_THROW(data.SaveData<CloudRecord>(), std::runtime_error);

    data.LoadAllData();
    GameData::Save<PlainRecord>();
    EXPECT_EQ(trace, std::vector<std::string>{"write:PlainRecord"});

    GameData::Main = nullptr;
    EXPECT_THROW(GameData::Get<PlainRecord>(), std::runtime_error);
    // Without a Main this only logs, whereas Get throws, having no record to return.
    GameData::SaveAll();
    EXPECT_TRUE(log.HasError({"no Main"}));
}

// One listener throws on the record and another on the set. Both errors are logged, both records
// are written, and the final event still comes.
TEST_F(GameDataTest, ThrowingListenerDoesNotStopTheWrite) {
    GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<PlainRecord>());
    auto& profile = data.GetData<ProfileRecord>();
    profile.OnDataSaved([] { throw std::runtime_error("listener broke"); });
    data.OnDataSaved([](BaseData& d) { throw std::runtime_error("relay broke for " + d.Key()); });
    data.OnAllDataSaved([] { Note("all"); });
    LoadAsStored(data);
    profile.Level = 8;

    data.SaveAllData();
    EXPECT_EQ(store.at("ProfileRecord"), R"({"Nick":"Pemain","Level":8,"Fish":[1,2]})");
    EXPECT_TRUE(store.contains("PlainRecord"));
    EXPECT_EQ(trace.back(), "all");
    EXPECT_TRUE(log.HasError({"ProfileRecord", "listener broke"}));
    EXPECT_TRUE(log.HasError({"relay broke for PlainRecord"}));
}

TEST_F(GameDataTest, CorruptStoredTextIsKeptAsideAndWhatFitsIsRead) {
    struct Case {
        const char* text;
        const char* reason;
        const char* nick; // after the load
        int noDataRuns;   // a text of which nothing can be read starts the record as new
    };
    // The table keeps only a pointer to this text, so it must live as long as the cases do.
    const std::string deep(50000, '[');
    // If the text parses as an object, the fields that fit are taken and the others keep their
    // values: the second case reads Nick and leaves Level at 1. If it does not, the record starts
    // as new and OnNoData sets Level to 5.
    const Case cases[] = {
        {R"({"Nick":"Sari","Level":)", "malformed JSON", "Kept", 1},
        {R"({"Nick":"Sari","Level":"tinggi"})", "Level: expected integer, got string", "Sari", 0},
        {R"({"Fish":[1,"lele"]})", "Fish[1]: expected integer, got string", "Kept", 0},
        {"[]", "expected object, got array", "Kept", 1},
        {deep.c_str(), "nested deeper than", "Kept", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text).substr(0, 40));
        store.clear();
        log.errors.clear();
        store["ProfileRecord"] = c.text;
        GameData data(true, std::make_unique<ProfileRecord>());
        auto& profile = data.GetData<ProfileRecord>();
        // Set before the load and different from the default, so it shows whether the load touched
        // the field or reset it.
        profile.Nick = "Kept";

        data.LoadAllData();
        EXPECT_EQ(profile.Nick, c.nick);
        EXPECT_EQ(profile.Level, c.noDataRuns ? 5 : 1);
        EXPECT_EQ(profile.noDataRuns, c.noDataRuns);
        // Even a failed load counts as loaded, so the record can be saved from then on; the copy
        // under the ".corrupt" key is what preserves the old text.
        EXPECT_TRUE(profile.Loaded());
        EXPECT_EQ(store.at("ProfileRecord.corrupt"), c.text);
        EXPECT_EQ(store.at("ProfileRecord"), c.text) << "the original is not overwritten by loading";
        EXPECT_TRUE(log.HasError({"ProfileRecord", c.reason, "ProfileRecord.corrupt"}))
            << (log.errors.empty() ? "" : log.errors[0]);
    }
}

// Each pass is a new set reading another bad text. The third repeats the first and adds no copy,
// so the fourth takes the suffix -3; the first copy has no number and counting goes on from -2.
TEST_F(GameDataTest, AKeptTextIsNeverOverwrittenByALaterFailure) {
    store["ProfileRecord"] = R"({"Level":"a"})";
    for (const char* text :
         {R"({"Level":"a"})", R"({"Level":"b"})", R"({"Level":"a"})", R"({"Level":"c"})"}) {
        store["ProfileRecord"] = text;
        GameData data(true, std::make_unique<ProfileRecord>());
        data.LoadAllData();
    }
    EXPECT_EQ(store.at("ProfileRecord.corrupt"), R"({"Level":"a"})");
    EXPECT_EQ(store.at("ProfileRecord.corrupt-2"), R"({"Level":"b"})");
    EXPECT_EQ(store.at("ProfileRecord.corrupt-3"), R"({"Level":"c"})");
    EXPECT_FALSE(store.contains("ProfileRecord.corrupt-4")) << "the same text is kept once";
}

TEST_F(GameDataTest, NothingIsSavedBeforeItIsLoaded) {
    GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<CloudRecord>());
    // Differs from the default of 0, so an early save of unread values would be visible in the
    // store.
    store["CloudRecord"] = R"({"Coins":777})";
    data.SaveAllData();
    data.GetData<CloudRecord>().Save();
    EXPECT_EQ(store.size(), 1u) << "the defaults were written over the stored record";
    EXPECT_TRUE(trace.empty()) << "nor is a save announced (the cloud would take it)";

    // Loading one record frees only that one for saving; the other in the same set stays blocked.
    data.GetData<CloudRecord>().Load();
    data.SaveAllData();
    EXPECT_EQ(store.at("CloudRecord"), R"({"Coins":777})");
    EXPECT_FALSE(store.contains("ProfileRecord")) << "still not loaded";

    // A reload (another account) holds saves back until the record is read again.
    data.GetData<CloudRecord>().ForgetLoaded();
    data.GetData<CloudRecord>().Coins = 1;
    // The changed value lives only in memory here, and the stored 777 must survive.
    data.SaveAllData();
    EXPECT_EQ(store.at("CloudRecord"), R"({"Coins":777})");
}

TEST_F(GameDataTest, PlayTimeIsKeptBesideEachRecord) {
    {
        GameData data(true, std::make_unique<ProfileRecord>());
        auto& profile = data.GetData<ProfileRecord>();
        data.AddPlayTime(5);
        EXPECT_EQ(profile.PlayTime(), 0) << "no play time before the load";
        data.LoadAllData();
        data.AddPlayTime(12.5);
        data.AddPlayTime(-3);
        // The 5 added before the load is dropped and the -3 is ignored, which leaves just 12.5.
        EXPECT_DOUBLE_EQ(profile.PlayTime(), 12.5);
        data.SaveAllData();
    }
    // Stored as text with three decimals, under the record's key plus ".PlayTime".
    EXPECT_EQ(store.at("ProfileRecord.PlayTime"), "12.500");
    GameData again(true, std::make_unique<ProfileRecord>());
    again.LoadAllData();
    EXPECT_DOUBLE_EQ(again.GetData<ProfileRecord>().PlayTime(), 12.5);
    EXPECT_DOUBLE_EQ(again.GetData<ProfileRecord>().StoredPlayTime(), 12.5);
    // Empty, not a number, negative, NaN, too large for a double, and a number with trailing text:
    // each reads as 0. The value is read from the store on every call, so no reload is needed.
    for (const char* bad : {"", "x", "-4", "nan", "1e999", "3 s"}) {
        store["ProfileRecord.PlayTime"] = bad;
        EXPECT_EQ(again.GetData<ProfileRecord>().StoredPlayTime(), 0) << bad;
    }
}

TEST_F(GameDataTest, MissingHooksLogInsteadOfCrashing) {
    GameData data(true, std::make_unique<ProfileRecord>());
    data.OnAllDataSaved([] { Note("all"); });
    auto& profile = data.GetData<ProfileRecord>();
    profile.OnDataSaved([] { Note("saved"); });

    GameData::Encoder = {};
    data.SaveAllData();
    profile.Save();
    // Put back before the next hook is removed, so that each missing hook is tested alone.
    GameData::Encoder = Encoder::Json();
    GameData::SaveMethod.HasData = nullptr;
    data.LoadAllData();
    profile.Load();

    EXPECT_TRUE(trace.empty()) << "nothing is announced as saved when it cannot be";
    // A store that cannot be asked is not taken for an empty one, so the first-run defaults are
    // not applied.
    EXPECT_EQ(profile.noDataRuns, 0);
    EXPECT_TRUE(log.HasError({"cannot save", "GameData::Encoder"}));
    EXPECT_TRUE(log.HasError({"Cannot save 'ProfileRecord'"}));
    EXPECT_TRUE(log.HasError({"cannot load"}));
    EXPECT_TRUE(log.HasError({"Cannot load 'ProfileRecord'"}));
}

TEST_F(GameDataTest, RecordsSurviveAReopenedPrefStore) {
    testing_support::TempDir dir;
    const std::string path = dir.File("save/prefs.db");
    {
        engine::PrefStore prefs;
        ASSERT_TRUE(prefs.Open(path));
        GameData::SaveMethod = SaveMethod::Prefs(prefs);
        GameData data(true, std::make_unique<ProfileRecord>(), std::make_unique<CloudRecord>());
        // Finds nothing, but it is what allows the save further down.
        data.LoadAllData();
        auto& profile = data.GetData<ProfileRecord>();
        profile.Nick = "Pak Joko \xF0\x9F\x90\x9F";
        profile.Level = 12;
        profile.Fish = {7, 7, 9};
        // Too large for 32 bits, so a narrowing anywhere between record, text and store would
        // change it.
        data.GetData<CloudRecord>().Coins = 123456789012;
        data.SaveAllData();
        prefs.Close();
    }
    engine::PrefStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    // Set again because the earlier hooks were made from a store object that no longer exists.
    GameData::SaveMethod = SaveMethod::Prefs(reopened);
    GameData fresh(true, std::make_unique<ProfileRecord>(), std::make_unique<CloudRecord>());
    fresh.LoadAllData();
    const auto& profile = fresh.GetData<ProfileRecord>();
    EXPECT_EQ(profile.Nick, "Pak Joko \xF0\x9F\x90\x9F");
    EXPECT_EQ(profile.Level, 12);
    EXPECT_EQ(profile.Fish, (std::vector<int>{7, 7, 9}));
    // Zero because the data was found in the reopened store, so this is not a first run.
    EXPECT_EQ(profile.noDataRuns, 0);
    EXPECT_EQ(fresh.GetData<CloudRecord>().Coins, 123456789012);
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}
