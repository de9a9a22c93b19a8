/*
 * Exercises a string store backed by a SQLite file: ordinary reads and writes, the fallback to
 * memory, a writer killed midway, damaged files, and checkpoints kept out of the writes. A write
 * returns false when its value did not reach the file, yet the same store still reads that value
 * back. Tests about durability therefore check through a second store, a separate SQLite
 * connection or the raw bytes, since the writing store could answer from memory.
 */
#include "engine/data/PrefStore.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::PrefStore;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(PrefStore, AbsentKeyReadsEmptyAndOverwriteKeepsLatest) {
    PrefStore store;
    ASSERT_TRUE(store.OpenInMemory());
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetString("volume"), "");

    EXPECT_TRUE(store.SetString("volume", "0.5"));
    EXPECT_TRUE(store.SetString("volume", "0.8"));
    EXPECT_TRUE(store.HasKey("volume"));
    EXPECT_EQ(store.GetString("volume"), "0.8");

    // An empty value is a present key, not an absent one.
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_TRUE(store.HasKey("empty"));
}

TEST(PrefStore, DeleteAndSortedKeys) {
    PrefStore store;
    ASSERT_TRUE(store.OpenInMemory());
    for (const char* key : {"pond", "Zed", "audio", "pond.2"})
        store.SetString(key, "x");
    // Keys sort by byte value: 'Z' (0x5A) comes before 'a' (0x61), and "pond" before the longer
    // "pond.2".
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Zed", "audio", "pond", "pond.2"}));

    EXPECT_TRUE(store.DeleteKey("pond"));
    // Deleting an absent key succeeds, so callers need not ask HasKey first.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_FALSE(store.HasKey("pond"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"Zed", "audio", "pond.2"}));
}

TEST(PrefStore, ReopenedFileHoldsByteExactValues) {
    TempDir dir;
    // Each entry aims at one way to lose bytes: quotes and SQL text break statements built by
    // joining strings, \r\n suffers from newline translation, and the 200000 bytes of "big" cannot
    // fit in one database page.
    const std::vector<std::pair<std::string, std::string>> values = {
        {"quotes", R"(he said "ikan" and 'lele')"},
        {"sql", "x'); DROP TABLE prefs; --"},
        {"lines", "first\nsecond\r\nthird\n"},
        {"utf8", "Kolam ikan \xE2\x80\x94 Rp 5.000 \xF0\x9F\x90\x9F \xC3\xA9"},
        {"json", R"({"PlayerName":"Budi \"B\"","Level":3})"},
        {"key with 'quote\"", "value"},
        {"big", std::string(200000, 'z')},
    };
    const std::string path = dir.File("data/prefs.db");
    {
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        for (const auto& [key, value] : values)
            ASSERT_TRUE(store.SetString(key, value)) << key;
        // Deleting and setting again must leave one row with the later value; the key count after
        // reopening would show a leftover.
        store.DeleteKey("big");
        store.SetString("big", std::string(200000, 'z'));
    }
    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    EXPECT_EQ(reopened.Keys().size(), values.size());
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(reopened.HasKey(key)) << key;
        EXPECT_EQ(reopened.GetString(key), value) << key;
    }
    // The table itself survived the SQL-looking value.
    EXPECT_TRUE(reopened.SetString("after", "1"));
}

TEST(PrefStore, UnopenablePathLogsAndFallsBackToMemory) {
    struct Case {
        const char* name;
        // A function and not a fixed string, since each case builds its obstacle inside its own
        // fresh folder. Lambdas without captures convert to this pointer.
        std::string (*path)(const TempDir&);
    };
    const Case cases[] = {
        {"parent is a file",
         [](const TempDir& d) {
             std::ofstream(d.File("blocker")) << "x";
             return d.File("blocker/prefs.db");
         }},
        {"path is a folder", [](const TempDir& d) { return d.Path().string(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = c.path(dir);
        const bool wasFile = std::filesystem::is_regular_file(path);
        const std::string before = wasFile ? ReadFile(path) : "";

        LogCapture log;
        PrefStore store;
        EXPECT_FALSE(store.Open(path));
        EXPECT_FALSE(store.IsOpen());
        EXPECT_TRUE(log.HasError({"cannot open", path, "memory"}))
            << (log.errors.empty() ? "" : log.errors[0]);

        // Not durable, but this run still reads what it set.
        EXPECT_FALSE(store.SetString("music", "on"));
        EXPECT_EQ(store.GetString("music"), "on");
        EXPECT_EQ(store.Keys(), std::vector<std::string>{"music"});
        EXPECT_EQ(log.errors.size(), 1u) << "the memory-only state is reported once";

        // Someone's unreadable file is left as it was.
        if (wasFile) {
            EXPECT_EQ(ReadFile(path), before);
        }
    }
}

TEST(PrefStore, FailedWriteKeepsNewValueInMemoryAndOldValueOnDisk) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    LogCapture log;
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    ASSERT_TRUE(store.SetString("coins", "100"));

    // Another connection holds the write lock, so the next write cannot commit.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take none until its first
    // statement, and the store's write would succeed.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.SetString("coins", "250"));
    EXPECT_EQ(store.GetString("coins"), "250");
    EXPECT_TRUE(log.HasError({"could not write", "coins"}));
    // Frees the lock without having changed anything.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store.SetString("level", "3")) << "the store recovers once the lock is gone";
    store.Close();

    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(path));
    // The later write of "level" did not carry the failed value along: memory held 250, but the
    // last committed value is 100.
    EXPECT_EQ(reopened.GetString("coins"), "100");
    EXPECT_EQ(reopened.GetString("level"), "3");
}

TEST(PrefStore, NeverOpenedStoreWorksFromMemory) {
    LogCapture log;
    PrefStore store;
    EXPECT_FALSE(store.IsOpen());
    EXPECT_FALSE(store.SetString("a", "1"));
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_TRUE(log.HasError({"no preferences file is open", "'a'"}));
}

TEST(PrefStore, LogListenerMayUseTheStoreItReportsFrom) {
    LogCapture log;
    PrefStore store;
    // The listener calls back into the store while the store is reporting. If the store logged
    // while holding a plain mutex, this would deadlock, and if the nested write reported again, it
    // would recurse without end.
    int id = engine::Log::AddListener([&](const std::string& message, const std::string&, engine::LogType) {
        store.SetString("lastError", message);
    });
    store.SetString("a", "1"); // not open: reports, and the listener writes back into the store
    // The listener refers to the local store, so it must be removed before the test returns.
    engine::Log::RemoveListener(id);
    EXPECT_NE(store.GetString("lastError").find("no preferences file is open"), std::string::npos);
}

TEST(PrefStore, MainIsOneStore) {
    EXPECT_EQ(&PrefStore::Main(), &PrefStore::Main());
}

// A writer killed at an arbitrary moment mid-stream leaves every key either absent or holding
// one complete value, and every write it had confirmed is still there.
namespace crash {

constexpr int kKeys = 8;
// Several times a 4096-byte page, so a value is spread over pages and a half-finished write would
// show.
constexpr std::size_t kPayload = 24000;

// Counters eight apart share a key: 19 % 8 is 3, so counter 19 overwrites what counter 11 put in
// k3.
std::string KeyOf(long counter) {
    return "k" + std::to_string(counter % kKeys);
}

// Builds the one valid text for a counter, so a reader can rebuild it and compare every byte.
// Counter 27 gives key k3, the digits 0000000027 and a payload of 'b' (27 % 26 is 1). Neighbouring
// counters use different letters, which exposes a mix of two values.
std::string ValueOf(long counter) {
    char head[96];
    std::snprintf(head, sizeof head, "{\"key\":\"%s\",\"counter\":%010ld,\"payload\":\"",
                  KeyOf(counter).c_str(), counter);
    return head + std::string(kPayload, static_cast<char>('a' + counter % 26)) + "\",\"end\":true}";
}

// Holds for every counter the test reaches, because the key has one digit and the counter is
// padded to ten.
const std::size_t kValueLength = ValueOf(0).size();

// Child: writes counters from `first` on, one acknowledgement byte per committed write.
[[noreturn]] void Writer(const std::string& path, long first, int ackFd) {
    engine::Log::SetPrintToStderr(false);
    PrefStore store;
    // _exit skips destructors and exit handlers, which in a forked child are copies of the test
    // process's own. Code 2 means the store did not open, 3 that a write or its acknowledgement
    // failed.
    if (!store.Open(path)) _exit(2);
    for (long c = first; c < first + 1000000; ++c) {
        // The byte is sent only after SetString returns, so each 'w' stands for a finished write.
        // A kill between the two leaves at most one write that is stored but not acknowledged.
        char ack = store.SetString(KeyOf(c), ValueOf(c)) ? 'w' : 'F';
        if (write(ackFd, &ack, 1) != 1 || ack == 'F') _exit(3);
    }
    _exit(0);
}

// The label with its quotes and colon is ten characters, and the ten padded digits follow it:
// "0000000027" gives 27. Returns -1 if the label is missing.
long ParseCounter(const std::string& value) {
    auto at = value.find("\"counter\":");
    return at == std::string::npos ? -1 : std::stol(value.substr(at + 10, 10));
}

} // namespace crash

TEST(PrefStore, KilledWriterLeavesOnlyCompleteValues) {
    using namespace crash;
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // The seed is random but is shown on failure, so the same kill targets and delays can be used
    // again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);

    long confirmed = 0; // counters below this were acknowledged by a writer
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            // Does not return, so the child never runs the rest of the test.
            Writer(path, confirmed, fds[1]);
        }
        // The parent must drop its copy of the write end, or the draining loop below would never
        // see the end of the pipe.
        close(fds[1]);

        // Let it get well into the stream, then kill it a little later, mid-write or not.
        const long target = std::uniform_int_distribution<long>(10, 60)(rng);
        long acks = 0;
        char buf[256];
        while (acks < target) {
            ssize_t n = read(fds[0], buf, 1);
            // A read of 0 means the child has exited and closed its end, so the loop cannot hang
            // on a dead writer.
            ASSERT_EQ(n, 1) << "the writer stopped early";
            ASSERT_EQ(buf[0], 'w') << "the writer could not write";
            ++acks;
        }
        usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // Collects the acknowledgements sent between the target and the kill. Leaving them out
        // would set confirmed too low, and newer values would look wrong.
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;)
            acks += n;
        close(fds[0]);
        // The next writer starts at the first unacknowledged counter. If that write did land, it
        // is only repeated with the same text.
        confirmed += acks;

        // Lives for one round only, so it is closed before the next fork; a SQLite connection must
        // not be carried into a child.
        PrefStore store;
        ASSERT_TRUE(store.Open(path));
        for (int k = 0; k < kKeys; ++k) {
            const std::string key = "k" + std::to_string(k);
            // The last confirmed write of this key, and the one that may have been in flight.
            long last = -1;
            // Looks back over the last eight confirmed counters, which hold each key at most once.
            // With confirmed at 21 it scans 20 down to 13: k2 finds 18, and k5 finds 13 while 21
            // may be in flight.
            for (long c = confirmed - 1; c >= 0 && c >= confirmed - kKeys; --c)
                if (c % kKeys == k) last = c;
            const long inFlight = confirmed % kKeys == k ? confirmed : -1;
            if (!store.HasKey(key)) {
                EXPECT_EQ(last, -1) << key << " lost a confirmed write";
                continue;
            }
            const std::string value = store.GetString(key);
            ASSERT_EQ(value.size(), kValueLength) << key;
            const long counter = ParseCounter(value);
            EXPECT_TRUE(counter == last || counter == inFlight) << key << " holds " << counter;
            EXPECT_EQ(value, ValueOf(counter)) << key << " is not one complete value";
        }
    }
}

namespace {

// A closed store at `path` holding keys k0..k(n-1), each with a long value, so they span pages.
void WriteRows(const std::string& path, int n) {
    PrefStore store;
    ASSERT_TRUE(store.Open(path));
    // At 700 bytes a value, a 4096-byte page holds about five rows, so forty rows need eight pages
    // or more.
    for (int i = 0; i < n; ++i)
        ASSERT_TRUE(
            store.SetString("k" + std::to_string(i), std::string(700, static_cast<char>('a' + i % 26))));
    // Closed so that the callers damage a file that no connection holds open.
    store.Close();
}

// Counts by scanning the table. NOT INDEXED matters because a faulty index could hide a duplicate
// row or miss an existing one. Returns -1 if the query gives no row.
int RowsFor(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs NOT INDEXED WHERE key = ?1", -1, &st, nullptr);
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Finds the page where the index starts, counted from 1, or -1 if there is none. Callers demand
// more than 1, since page 1 holds the file header and the schema.
int IndexRootPage(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE type = 'index'", -1, &st, nullptr);
    int page = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return page;
}

} // namespace

TEST(PrefStore, ADamagedFileIsMovedAsideAndItsReadableRowsCarriedOver) {
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
        int atLeast; // rows that must survive
    };
    const Case cases[] = {
        {"bad header",
         [](const std::string& path) {
             // Opening with in and out together keeps the rest of the file; out alone would empty
             // it.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             // Replaces exactly the 16 bytes of the signature that starts a SQLite file.
             f.write("not a database!!", 16);
         },
         0},
        {"cut short",
         [](const std::string& path) {
             // The last page loses half of itself.
             std::filesystem::resize_file(path, std::filesystem::file_size(path) - 2000);
         },
         30},
        {"broken index",
         [](const std::string& path) {
             const int page = IndexRootPage(path);
             ASSERT_GT(page, 1);
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             // Page 3, for example, starts at 2 * 4096 = 8192. The extra 8 steps over the leaf
             // page's header, so the junk lands on the cell pointers. The table's own pages stay
             // whole, so all 40 rows must survive.
             f.seekp(static_cast<std::streamoff>(page - 1) * 4096 + 8);
             const std::string junk(200, '\x5a');
             f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         },
         40},
        {"index that misses its rows",
         [](const std::string& path) {
             // A well-formed but empty index leaf in place of the key index: the page checks pass,
             // and a write through the index would add a second row for a key.
             const int page = IndexRootPage(path);
             ASSERT_GT(page, 1);
             std::string leaf(4096, '\0');
             leaf[0] = '\x0a'; // leaf of an index, no cells, content area at the page's end
             // Bytes 5 and 6 form a big-endian offset: 0x10 0x00 is 4096.
             leaf[5] = '\x10';
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(static_cast<std::streamoff>(page - 1) * 4096);
             f.write(leaf.data(), static_cast<std::streamsize>(leaf.size()));
         },
         40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string path = dir.File("prefs.db");
        WriteRows(path, 40);
        c.damage(path);
        // Taken before Open, which moves this file away and puts a new one at the path.
        const std::string damaged = ReadFile(path);

        LogCapture log;
        PrefStore store;
        EXPECT_TRUE(store.Open(path));
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.DamagedCopy(), path + ".damaged-1");
        EXPECT_EQ(ReadFile(path + ".damaged-1"), damaged) << "kept byte for byte";
        EXPECT_TRUE(log.HasError({"damaged", path + ".damaged-1"}))
            << (log.errors.empty() ? "" : log.errors[0]);
        EXPECT_GE(static_cast<int>(store.Keys().size()), c.atLeast);
        for (const auto& key : store.Keys())
            EXPECT_EQ(store.GetString(key).size(), 700u) << key;

        // The new file works, holds one row per key, and a second damage takes the next number.
        EXPECT_TRUE(store.SetString("k0", "new"));
        EXPECT_TRUE(store.SetString("k1", "new"));
        // The row counts below come from a separate connection, after the store has let go of the
        // file.
        store.Close();
        EXPECT_EQ(RowsFor(path, "k0"), 1);
        EXPECT_EQ(RowsFor(path, "k1"), 1);
        PrefStore reopened;
        EXPECT_TRUE(reopened.Open(path));
        // An undamaged file reports no copy, even though the earlier .damaged-1 still lies beside
        // it.
        EXPECT_EQ(reopened.DamagedCopy(), "");
        EXPECT_EQ(reopened.GetString("k1"), "new");
        reopened.Close();
        std::ofstream(path, std::ios::binary | std::ios::trunc) << std::string(8192, '\x01');
        PrefStore again;
        EXPECT_TRUE(again.Open(path));
        EXPECT_EQ(again.DamagedCopy(), path + ".damaged-2");
    }
}

TEST(PrefStore, AWriteOfTheHeldTextIsSkippedButAFailedOneIsRetried) {
    TempDir dir;
    PrefStore store;
    ASSERT_TRUE(store.Open(dir.File("prefs.db")));
    EXPECT_TRUE(store.SetString("a", "1"));
    EXPECT_TRUE(store.SetString("a", "1"));
    // "a" is unchanged but "b" is new, so this call still needs a transaction; the identical call
    // after it does not.
    EXPECT_TRUE(store.SetStrings({{"a", "1"}, {"b", "2"}}));
    EXPECT_TRUE(store.SetStrings({{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(store.writes(), 2) << "only the first write and the one that added b";
    EXPECT_TRUE(store.SetStrings({{"a", "3"}, {"b", "4"}}));
    EXPECT_EQ(store.writes(), 3) << "two values, one transaction";

    // A write that reached memory only is made again, though memory already holds the text.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File("prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        EXPECT_FALSE(store.SetString("a", "5"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.SetString("a", "5"));
    // The failed attempt was not counted: three writes before it, and the retry makes four.
    EXPECT_EQ(store.writes(), 4);
    store.Close();
    PrefStore reopened;
    ASSERT_TRUE(reopened.Open(dir.File("prefs.db")));
    EXPECT_EQ(reopened.GetString("a"), "5");
    EXPECT_EQ(reopened.GetString("b"), "4");
}

TEST(PrefStore, WritesNeverCheckpointTheLogThemselves) {
    TempDir dir;
    const std::string path = dir.File("prefs.db");
    // The hook uses these three for as long as the store lives, so they are declared before it and
    // destroyed after it.
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    PrefStore store;
    // A checkpoint held as a slow disk would hold it (a few seconds at most, so a writer that
    // waited for it shows instead of hanging the test).
    store.SetBeforeCheckpoint([&] {
        std::unique_lock lock(m);
        // The predicate returns at once if the release came first, and it ignores spurious
        // wakeups.
        cv.wait_for(lock, std::chrono::seconds(3), [&] { return released; });
    });
    ASSERT_TRUE(store.Open(path));
    const auto fileSize = [&] { return std::filesystem::file_size(path); };
    const auto before = fileSize();
    // Past SQLite's threshold of 1000 log pages: it would have checkpointed inside a commit.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(store.SetString("record" + std::to_string(i % 20), std::string(40000, 'a' + i % 26)));
    // 200 writes of 40000 bytes are 8 MB, about 1950 pages of 4096, well past the limit.
    EXPECT_GT(std::filesystem::file_size(path + "-wal"), 1000u * 4096u);
    EXPECT_EQ(fileSize(), before) << "a write copied the log into the file";
    EXPECT_EQ(store.checkpoints(), 0);
    {
        // The flag changes under the mutex, so the notification cannot fall between the waiter's
        // check and its sleep.
        std::lock_guard lock(m);
        released = true;
    }
    cv.notify_all();
    // Polls for up to about five seconds, since the checkpoint runs on another thread.
    for (int i = 0; i < 500 && store.checkpoints() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(store.checkpoints(), 1);
    // Only 20 distinct records exist, so the file gains a little over 800000 bytes and not the 8
    // MB that went through the log.
    EXPECT_GT(fileSize(), before + 20u * 40000u) << "the worker's checkpoint filled the file";
    // The log starts over after the checkpoint, so it stops growing.
    const auto logSize = std::filesystem::file_size(path + "-wal");
    for (int i = 0; i < 20; ++i)
        ASSERT_TRUE(store.SetString("record" + std::to_string(i), std::string(40000, 'z')));
    EXPECT_EQ(std::filesystem::file_size(path + "-wal"), logSize);
    store.Close();

    PrefStore again;
    ASSERT_TRUE(again.Open(path));
    EXPECT_EQ(again.GetString("record7"), std::string(40000, 'z'));
    EXPECT_EQ(again.GetString("record19"), std::string(40000, 'z'));
}
