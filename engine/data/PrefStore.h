#pragma once
// Player preferences and save texts: string values under string keys, kept in one SQLite file
// (prefs.db in the data folder). Every write is its own committed transaction, so after a
// crash or power loss each key holds either its previous complete value or the new one.
//
// When the file cannot be opened or a write fails, the error is logged and the store goes on
// from memory: reads see what was set during this run, so the game keeps running.
// A damaged file (one that fails SQLite's integrity check, or is not a database at all) is moved
// aside as "<path>.damaged-N", and the rows that can still be read go into a new file.
// A write of the text a key already holds is skipped.
// Reads are served from a copy of the table taken at Open, so they never touch the disk.
// Main thread by convention; the lock only keeps a stray loader thread from corrupting it.
// Commits only append to the write-ahead log; the log is copied into the file (a checkpoint,
// with its fsyncs) on a worker thread through a second connection, never in a write.
#include "engine/core/Log.h"
#include "engine/data/WalCheckpointer.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefStore {
public:
    PrefStore() = default;
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // The process-wide store the game reads and writes; the game opens it at start-up.
    static PrefStore& Main();

    // Opens (creating the file and its folder if needed) the database at path and reads its
    // values. On failure logs why, and the store keeps values in memory only.
    bool Open(const std::string& path);
    // A private in-memory database: the same SQL path, nothing on disk.
    bool OpenInMemory();
    // Closes the database; the store is empty until opened again.
    void Close();
    // True while a database (file or in-memory) backs the store.
    bool IsOpen() const;
    const std::string& Path() const { return path_; }

    bool HasKey(const std::string& key) const;
    // "" when the key is absent.
    std::string GetString(const std::string& key) const;
    // True once the value is committed; false when it could be kept in memory only.
    bool SetString(const std::string& key, const std::string& value);
    // Several values in one transaction: all of them are committed, or none.
    bool SetStrings(const std::vector<std::pair<std::string, std::string>>& values);
    // Where the damaged file found by the last Open was moved ("" when none was).
    const std::string& DamagedCopy() const { return damagedCopy_; }
    // Commits made to the file since Open, for tests and benchmarks.
    int writes() const { return writes_; }
    // True once the key is durably absent (also when it was never there).
    bool DeleteKey(const std::string& key);
    // Every key, in byte order.
    std::vector<std::string> Keys() const;
    // Checkpoints the worker made since Open, for tests and benchmarks.
    int checkpoints() const;
    // The log's length in pages at which a commit asks the worker for a checkpoint (SQLite's
    // own 1000 by default); a crash test sets it low, so checkpoints run among its writes.
    void SetCheckpointPages(int pages);
    // For tests: runs on the checkpoint worker before each checkpoint (a slow disk). Kept
    // across Open.
    void SetBeforeCheckpoint(std::function<void()> hook);

private:
    bool openDatabase(const std::string& path);
    int openOnce(const std::string& path, std::string& why);
    bool recoverDamaged(const std::string& path, const std::string& why);
    bool writeRow(const std::string& key, const std::string& value);
    bool exec(const char* sql);
    bool loadValues();
    void closeDatabase();
    bool fail(const std::string& why);
    static int onCommit(void* self, sqlite3* db, const char* name, int pages);
    void noteMemoryOnly(const char* action, const std::string& key);
    void report(LogType type, std::string message) const { pending_.emplace_back(type, std::move(message)); }

    class Locked;
    mutable std::mutex mutex_;
    // Messages raised under the lock, logged once it is released (a log listener may use the store).
    mutable std::vector<std::pair<LogType, std::string>> pending_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    // Mirror of the table (or the only copy, when no database backs the store).
    std::map<std::string, std::string, std::less<>> values_;
    std::string path_;
    std::string damagedCopy_;
    // Keys whose last write reached memory only: their next write goes to disk even when equal.
    std::set<std::string, std::less<>> unsynced_;
    int writes_ = 0;
    bool warnedMemoryOnly_ = false;
    // Of a file in WAL mode only; gone before the connection closes.
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::function<void()> beforeCheckpoint_;
    // SQLite's own threshold for the checkpoints it would otherwise make inside a commit.
    int checkpointPages_ = 1000;
};

} // namespace engine
