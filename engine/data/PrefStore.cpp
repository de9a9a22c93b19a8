#include "engine/data/PrefStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace engine {

namespace {
// Long enough to ride out a checkpoint by another connection (a developer's browser on the
// file), short enough not to freeze a frame for long when someone holds the lock.
constexpr int kBusyTimeoutMs = 250;

const char* kUpsertSql = "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
                         "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
const char* kDeleteSql = "DELETE FROM prefs WHERE key = ?1";

bool bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    return sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}
} // namespace

class PrefStore::Locked {
public:
    explicit Locked(const PrefStore& store) : store_(store), lock_(store.mutex_) {}
    ~Locked() {
        auto messages = std::move(store_.pending_);
        store_.pending_.clear();
        lock_.unlock();
        for (auto& [type, message] : messages) {
            if (type == LogType::Error)
                Log::Error(message);
            else
                Log::Warning(message);
        }
    }

private:
    const PrefStore& store_;
    std::unique_lock<std::mutex> lock_;
};

PrefStore::~PrefStore() {
    closeDatabase();
}

PrefStore& PrefStore::Main() {
    static PrefStore store;
    return store;
}

bool PrefStore::Open(const std::string& path) {
    Locked lock(*this);
    closeDatabase();
    values_.clear();
    path_ = path;
    warnedMemoryOnly_ = false;

    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(parent, ec);
        if (ec) return fail("cannot create the folder '" + parent.string() + "': " + ec.message());
    }
    return openDatabase(path);
}

bool PrefStore::OpenInMemory() {
    Locked lock(*this);
    closeDatabase();
    values_.clear();
    path_ = ":memory:";
    warnedMemoryOnly_ = false;
    return openDatabase(path_);
}

bool PrefStore::openDatabase(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        return fail(why);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The first statement is where a file that is not a database shows itself.
    sqlite3_stmt* mode = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db_));
    rc = sqlite3_step(mode);
    std::string journal = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return fail(sqlite3_errmsg(db_));
    // An in-memory database reports "memory"; any other mode is still atomic, only slower.
    if (journal != "wal" && journal != "memory")
        report(LogType::Warning,
               "PrefStore: '" + path + "' runs in journal mode '" + journal + "' instead of WAL");

    // FULL rather than NORMAL: with NORMAL a commit survives a crash of the game but not a
    // power cut, and a save the player has seen confirmed should survive both. Saves are rare
    // enough that one fsync each is cheap.
    if (!exec("PRAGMA synchronous=FULL")) return fail(sqlite3_errmsg(db_));
    if (!exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return fail(sqlite3_errmsg(db_));
    if (sqlite3_prepare_v3(db_, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v3(db_, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) != SQLITE_OK)
        return fail(sqlite3_errmsg(db_));
    if (!loadValues()) return fail(sqlite3_errmsg(db_));
    return true;
}

bool PrefStore::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PrefStore::loadValues() {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &select, nullptr) != SQLITE_OK)
        return false;
    int rc;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        auto text = [&](int col) {
            const char* p = reinterpret_cast<const char*>(sqlite3_column_text(select, col));
            return std::string(p ? p : "", static_cast<std::size_t>(sqlite3_column_bytes(select, col)));
        };
        values_.insert_or_assign(text(0), text(1));
    }
    sqlite3_finalize(select);
    return rc == SQLITE_DONE;
}

bool PrefStore::fail(const std::string& why) {
    report(LogType::Error, "PrefStore: cannot open the preferences file '" + path_ + "': " + why +
                               ". Preferences are kept in memory for this run only.");
    closeDatabase();
    values_.clear();
    warnedMemoryOnly_ = true; // that message already said so
    return false;
}

void PrefStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    upsert_ = erase_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void PrefStore::Close() {
    Locked lock(*this);
    closeDatabase();
    values_.clear();
    path_.clear();
    warnedMemoryOnly_ = false;
}

bool PrefStore::IsOpen() const {
    Locked lock(*this);
    return db_ != nullptr;
}

bool PrefStore::HasKey(const std::string& key) const {
    Locked lock(*this);
    return values_.contains(key);
}

std::string PrefStore::GetString(const std::string& key) const {
    Locked lock(*this);
    auto it = values_.find(key);
    return it == values_.end() ? std::string() : it->second;
}

std::vector<std::string> PrefStore::Keys() const {
    Locked lock(*this);
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_)
        keys.push_back(key);
    return keys;
}

void PrefStore::noteMemoryOnly(const char* action, const std::string& key) {
    if (warnedMemoryOnly_) return;
    warnedMemoryOnly_ = true;
    report(LogType::Error, std::string("PrefStore: no preferences file is open; ") + action + " '" + key +
                               "' and later changes are kept in memory for this run only.");
}

bool PrefStore::SetString(const std::string& key, const std::string& value) {
    Locked lock(*this);
    // Memory first: whatever happens on disk, this run reads what it set.
    values_.insert_or_assign(key, value);
    if (!db_) {
        noteMemoryOnly("saving", key);
        return false;
    }
    // A single statement in autocommit mode is one transaction: the row is replaced whole or
    // not at all.
    bool ok =
        bindText(upsert_, 1, key) && bindText(upsert_, 2, value) && sqlite3_step(upsert_) == SQLITE_DONE;
    if (!ok)
        report(LogType::Error, "PrefStore: could not write '" + key + "' to '" + path_ +
                                   "': " + sqlite3_errmsg(db_) +
                                   ". The new value is kept in memory for this run only.");
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return ok;
}

bool PrefStore::DeleteKey(const std::string& key) {
    Locked lock(*this);
    values_.erase(key);
    if (!db_) {
        noteMemoryOnly("deleting", key);
        return false;
    }
    bool ok = bindText(erase_, 1, key) && sqlite3_step(erase_) == SQLITE_DONE;
    if (!ok)
        report(LogType::Error, "PrefStore: could not delete '" + key + "' from '" + path_ +
                                   "': " + sqlite3_errmsg(db_) + ". It stays deleted for this run only.");
    sqlite3_reset(erase_);
    sqlite3_clear_bindings(erase_);
    return ok;
}

} // namespace engine
