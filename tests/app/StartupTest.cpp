// Start-up roads of the real binary on a data folder.
#include "LumboProcess.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

// Owns one temporary folder for the length of a test. The destructor removes it even when an
// ASSERT leaves the test early. A copy would remove the folder too when it ends, so helpers take
// it by reference.
struct Folder {
    std::string path;
    Folder() {
        char t[] = "/tmp/lumbo-start-XXXXXX";
        path = mkdtemp(t);
    }
    ~Folder() { std::filesystem::remove_all(path); }
};

using apptest::lumbo;
using apptest::SimRun;

// Reads the whole prefs table into a map. The store is opened read-only, so looking at it can
// neither create nor change it; one that cannot be opened gives an empty map.
std::map<std::string, std::string> prefs(const std::string& folder) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2((folder + "/prefs.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
    // Each text is copied into a string before the next step, because SQLite releases the column
    // pointers when the statement advances.
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Inserts a record or replaces the one with the same key. The table must exist already, so the
// tests run the binary once before calling this. A failed ASSERT leaves only this helper, not the
// test that called it.
void putPref(const std::string& folder, const std::string& key, const std::string& value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder + "/prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(
        db, "INSERT INTO prefs(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value=excluded.value",
        -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, value.c_str(), -1, SQLITE_TRANSIENT);
    ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// Read in binary so that the comparison with the stored record is byte for byte.
std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The script lies in the data folder itself and goes away with it. A second call for the same
// folder replaces the first text.
std::string script(const Folder& f, const std::string& text) {
    std::string p = f.path + "/script.txt";
    std::ofstream(p) << text;
    return p;
}

const char* kRecords[] = {"LumboData",   "FishTankData", "InventoryData",   "CurrencyData",
                          "MissionData", "UserData",     "EndYearPassData", "OtherData"};

} // namespace

TEST(Startup, AFirstRunLoadsTheMapAndLeavesEightRecordsOnDeviceAndInTheCloud) {
    Folder f;
    SimRun r = lumbo("sim --data-dir " + f.path + " --seconds 15");
    ASSERT_EQ(r.status, 0);
    // Status lines in order, then the map after the splash's minimum time.
    std::size_t first = r.at("splash-status Memuat Data Lumbo . . .");
    std::size_t last = r.at("splash-status Data Lainnya Gagal Dimuat.");
    std::size_t done = r.at("splash-status Gagal Memuat Data.");
    std::size_t map = r.at("scene-load Lumbo");
    ASSERT_NE(map, std::string::npos) << r.out;
    EXPECT_LT(first, last);
    EXPECT_LT(last, done);
    EXPECT_LT(done, map);
    // The search runs backwards from the scene-load line, so a time stamp within second 10 must
    // stand at or before it.
    EXPECT_NE(r.out.rfind("[   10.", map), std::string::npos);
    auto stored = prefs(f.path);
    ASSERT_EQ(stored.size(), 16u) << "eight records, each with its play time";
    for (const char* key : kRecords)
        EXPECT_TRUE(stored.count(std::string(key) + ".PlayTime")) << key;
    EXPECT_EQ(stored["CurrencyData"], R"({"Money":90000,"Diamond":20})");
    EXPECT_NE(stored["LumboData"].find(R"("UnlockedSpot":7)"), std::string::npos);
    // The cloud copy must equal the record on the device byte for byte, not merely hold the same
    // values.
    for (const char* key : kRecords)
        EXPECT_EQ(slurp(f.path + "/cloud/" + key + ".snap"), stored[key]) << key;
}

// The first run has nobody to press the button and must still be waiting after 20 seconds. The
// second uses the same folder and presses Oke at 12, and the map may load only after that.
TEST(Startup, SignedOutOrFailingCloudWaitsForThePopupThenTakesTheDeviceRoad) {
    for (const char* mode : {"signed-out", "failing"}) {
        Folder f;
        SimRun waiting = lumbo("sim --data-dir " + f.path + " --seconds 20 --cloud " + mode);
        EXPECT_TRUE(waiting.has("popup Popup_TextOnly_Button \"Gagal Terhubung\"")) << mode;
        EXPECT_TRUE(waiting.has("[Oke]")) << mode;
        EXPECT_FALSE(waiting.has("[Batal]")) << mode; // no cancel action: only the confirm button
        EXPECT_FALSE(waiting.has("scene-load Lumbo")) << mode;
        SimRun pressed = lumbo("sim --data-dir " + f.path + " --seconds 20 --cloud " + mode + " --script " +
                               script(f, "12 press Oke\n"));
        EXPECT_TRUE(pressed.has("press Oke")) << mode;
        EXPECT_GT(pressed.at("scene-load Lumbo"), pressed.at("press Oke")) << mode;
    }
}

TEST(Startup, ASecondRunKeepsWhatTheStoreHolds) {
    Folder f;
    ASSERT_EQ(lumbo("sim --data-dir " + f.path + " --seconds 12 --cloud signed-out").status, 0);
    // Written between the two runs, with values unlike the 90000 and 20 of a first start, so that
    // a reset to the defaults could not pass for a kept record.
    putPref(f.path, "CurrencyData", R"({"Money":123456,"Diamond":7})");
    lumbo("sim --data-dir " + f.path + " --seconds 15 --cloud signed-out --script " +
          script(f, "1 press Oke\n"));
    auto stored = prefs(f.path);
    EXPECT_EQ(stored["CurrencyData"], R"({"Money":123456,"Diamond":7})");
    // The second run reached the map, whose welcome cleared the first-start flag.
    EXPECT_NE(stored["OtherData"].find(R"("FirstOpen":false)"), std::string::npos);
}

TEST(Startup, ATruncatedRecordIsLoggedAndKeptAside) {
    Folder f;
    // This short run is there to create the store and its table, which putPref needs.
    ASSERT_EQ(lumbo("sim --data-dir " + f.path + " --seconds 1 --cloud signed-out").status, 0);
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    const std::string broken = R"({"SoundVolume":0.5,"MusicVol)";
    putPref(f.path, "OtherData", broken);
    SimRun r = lumbo("sim --data-dir " + f.path + " --seconds 15 --cloud signed-out --script " +
                     script(f, "1 press Oke\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.has("log error")) << r.out;
    EXPECT_NE(r.out.find("OtherData", r.at("log error")), std::string::npos);
    // The broken text must be kept unchanged under the record's key with ".corrupt" added, while
    // the run itself goes on to the map.
    EXPECT_EQ(prefs(f.path)["OtherData.corrupt"], broken);
    EXPECT_TRUE(r.has("scene-load Lumbo"));
}

TEST(Startup, QuittingEarlyOrBeforeTheCloudReadLeavesTheStoredRecordsAsTheyWere) {
    Folder f;
    ASSERT_EQ(lumbo("sim --data-dir " + f.path + " --seconds 15").status, 0);
    // Both records differ from those of a first start, so writing defaults over them on quit would
    // show.
    putPref(f.path, "CurrencyData", R"({"Money":31337,"Diamond":9})");
    putPref(f.path, "OtherData", R"({"SoundVolume":0.25,"FirstOpen":false})");
    // Taken after the two edits, so it holds exactly what the short runs find.
    const auto before = prefs(f.path);
    // One run quits after a single frame, the other after two seconds. Both end well before the
    // map would load.
    for (const char* args : {" --frames 1", " --seconds 2"}) {
        SCOPED_TRACE(args);
        ASSERT_EQ(lumbo("sim --data-dir " + f.path + args).status, 0);
        auto after = prefs(f.path);
        for (const char* key : {"CurrencyData", "MissionData", "UserData", "EndYearPassData", "OtherData"})
            EXPECT_EQ(after[key], before.at(key)) << key;
    }
}
