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
    writes_ = 0;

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

namespace {
bool isDamage(int rc) {
    rc &= 0xff;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}
} // namespace

// SQLITE_OK, or the code of the first failure with its text in `why`.
int PrefStore::openOnce(const std::string& path, std::string& why) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    auto failed = [&](int code) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        return code == SQLITE_OK ? SQLITE_ERROR : code;
    };
    if (rc != SQLITE_OK) return failed(rc);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);

    // The first statement is where a file that is not a database shows itself.
    sqlite3_stmt* mode = nullptr;
    if ((rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr)) != SQLITE_OK)
        return failed(rc);
    rc = sqlite3_step(mode);
    std::string journal = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return failed(sqlite3_errcode(db_));
    // An in-memory database reports "memory"; any other mode is still atomic, only slower.
    if (journal != "wal" && journal != "memory")
        report(LogType::Warning,
               "PrefStore: '" + path + "' runs in journal mode '" + journal + "' instead of WAL");

    // NORMAL under WAL: a commit survives any crash of the game (the log is synced at each
    // checkpoint, never torn); only a power cut can lose the last few commits. One fsync per
    // save would cost more than the rest of a save together, and saves come many a minute.
    if (!exec("PRAGMA synchronous=NORMAL")) return failed(sqlite3_errcode(db_));
    // A damaged page or index is found now, before any write can build on it. The full check,
    // not the quick one: only it sees a key index that misses rows, after which a write would
    // add a second row for a key. The file holds a few dozen rows, so it costs little.
    sqlite3_stmt* check = nullptr;
    if ((rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check(1)", -1, &check, nullptr)) != SQLITE_OK)
        return failed(rc);
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        if (verdict.empty()) verdict = line ? line : "";
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return failed(sqlite3_errcode(db_));
    if (verdict != "ok") {
        why = "integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }
    if (!exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
        return failed(sqlite3_errcode(db_));
    if ((rc = sqlite3_prepare_v3(db_, kUpsertSql, -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr)) !=
            SQLITE_OK ||
        (rc = sqlite3_prepare_v3(db_, kDeleteSql, -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr)) !=
            SQLITE_OK)
        return failed(rc);
    if (!loadValues()) return failed(sqlite3_errcode(db_));
    if (journal == "wal") {
        // Replaces SQLite's automatic checkpoint, which would run inside a commit.
        checkpointer_ = std::make_unique<WalCheckpointer>(path);
        checkpointer_->SetBeforeCheckpoint(beforeCheckpoint_);
        sqlite3_wal_hook(db_, &PrefStore::onCommit, this);
    }
    return SQLITE_OK;
}

int PrefStore::onCommit(void* self, sqlite3*, const char*, int pages) {
    auto* store = static_cast<PrefStore*>(self);
    if (pages >= store->checkpointPages_ && store->checkpointer_) store->checkpointer_->Request();
    return SQLITE_OK;
}

int PrefStore::checkpoints() const {
    Locked lock(*this);
    return checkpointer_ ? checkpointer_->checkpoints() : 0;
}

void PrefStore::SetCheckpointPages(int pages) {
    Locked lock(*this);
    checkpointPages_ = pages < 1 ? 1 : pages;
}

void PrefStore::SetBeforeCheckpoint(std::function<void()> hook) {
    Locked lock(*this);
    beforeCheckpoint_ = hook;
    if (checkpointer_) checkpointer_->SetBeforeCheckpoint(std::move(hook));
}

bool PrefStore::openDatabase(const std::string& path) {
    damagedCopy_.clear();
    std::string why;
    int rc = openOnce(path, why);
    if (rc == SQLITE_OK) return true;
    if (path == ":memory:" || !isDamage(rc)) return fail(why);
    closeDatabase();
    values_.clear();
    return recoverDamaged(path, why);
}

// Moves the damaged file (and its log) aside, then opens a fresh file holding what can still be
// read of the old one.
bool PrefStore::recoverDamaged(const std::string& path, const std::string& why) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string aside;
    for (int n = 1; n < 1000 && aside.empty(); ++n) {
        std::string name = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(name, ec)) aside = name;
    }
    if (aside.empty() || (fs::rename(path, aside, ec), ec))
        return fail(why + "; the damaged file could not be moved aside");
    for (const char* part : {"-wal", "-shm"})
        if (fs::exists(path + part, ec)) fs::rename(path + part, aside + part, ec);
    damagedCopy_ = aside;

    // Whatever rows a plain scan of the table still yields, in the order they were written; a
    // broken unique index may have let one key in twice, and then the later row wins.
    std::map<std::string, std::string, std::less<>> rescued;
    sqlite3* old = nullptr;
    if (sqlite3_open_v2(aside.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* rows = nullptr;
        if (sqlite3_prepare_v2(old, "SELECT key, value FROM prefs NOT INDEXED ORDER BY rowid", -1, &rows,
                               nullptr) == SQLITE_OK ||
            sqlite3_prepare_v2(old, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK) {
            while (sqlite3_step(rows) == SQLITE_ROW) {
                const char* k = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
                if (!k || !v) continue;
                rescued.insert_or_assign(
                    std::string(k, static_cast<std::size_t>(sqlite3_column_bytes(rows, 0))),
                    std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(rows, 1))));
            }
        }
        sqlite3_finalize(rows);
    }
    sqlite3_close_v2(old);

    std::string againWhy;
    if (openOnce(path, againWhy) != SQLITE_OK)
        return fail(why + "; a new file could not be made: " + againWhy);
    bool ok = exec("BEGIN");
    for (const auto& [key, value] : rescued)
        ok = ok && writeRow(key, value);
    ok = ok && exec("COMMIT");
    if (!ok) {
        exec("ROLLBACK");
        report(LogType::Error, "PrefStore: the rows read from the damaged file could not be written to '" +
                                   path + "': " + sqlite3_errmsg(db_) +
                                   ". They are kept in memory for this run.");
        for (const auto& [key, value] : rescued)
            unsynced_.insert(key);
    }
    for (auto& [key, value] : rescued)
        values_.insert_or_assign(key, value);
    report(LogType::Error, "PrefStore: the preferences file '" + path + "' is damaged (" + why +
                               "). It is kept as '" + aside + "'; " + std::to_string(rescued.size()) +
                               " readable values were carried into a new file.");
    return true;
}

bool PrefStore::writeRow(const std::string& key, const std::string& value) {
    bool ok =
        bindText(upsert_, 1, key) && bindText(upsert_, 2, value) && sqlite3_step(upsert_) == SQLITE_DONE;
    sqlite3_reset(upsert_);
    sqlite3_clear_bindings(upsert_);
    return ok;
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
    // Its connection first: the writer's close, as the last one, checkpoints the whole log.
    checkpointer_.reset();
    unsynced_.clear();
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
    return SetStrings({{key, value}});
}

bool PrefStore::SetStrings(const std::vector<std::pair<std::string, std::string>>& values) {
    Locked lock(*this);
    // Only what differs from what is held (and was committed) goes to disk.
    std::vector<const std::pair<std::string, std::string>*> changed;
    for (const auto& kv : values) {
        auto it = values_.find(kv.first);
        if (it != values_.end() && it->second == kv.second && !unsynced_.contains(kv.first)) continue;
        changed.push_back(&kv);
    }
    // Memory first: whatever happens on disk, this run reads what it set.
    for (const auto& [key, value] : values)
        values_.insert_or_assign(key, value);
    if (!db_) {
        noteMemoryOnly("saving", values.empty() ? std::string() : values[0].first);
        return false;
    }
    if (changed.empty()) return true;
    // One statement in autocommit mode is one transaction: the row is replaced whole or not at
    // all; several go inside BEGIN/COMMIT, so they land together.
    const bool many = changed.size() > 1;
    bool ok = !many || exec("BEGIN");
    for (const auto* kv : changed)
        ok = ok && writeRow(kv->first, kv->second);
    if (many) ok = ok && exec("COMMIT");
    if (!ok) {
        report(LogType::Error, "PrefStore: could not write '" + changed[0]->first + "' to '" + path_ +
                                   "': " + sqlite3_errmsg(db_) +
                                   ". The new value is kept in memory for this run only.");
        if (many) exec("ROLLBACK");
        for (const auto* kv : changed)
            unsynced_.insert(kv->first);
        return false;
    }
    ++writes_;
    for (const auto* kv : changed)
        unsynced_.erase(kv->first);
    if (checkpointer_)
        if (std::string why = checkpointer_->TakeFailure(); !why.empty()) report(LogType::Warning, why);
    return true;
}

bool PrefStore::DeleteKey(const std::string& key) {
    Locked lock(*this);
    values_.erase(key);
    unsynced_.erase(key);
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
