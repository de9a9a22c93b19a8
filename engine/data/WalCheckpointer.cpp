#include "engine/data/WalCheckpointer.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

WalCheckpointer::WalCheckpointer(std::string path) : path_(std::move(path)) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        wanted_ = true;
        // Started at the first request: a store that never fills its log never has a thread.
        if (!worker_.joinable()) worker_ = std::thread([this] { run(); });
    }
    wake_.notify_all();
}

int WalCheckpointer::checkpoints() const {
    std::lock_guard lock(mutex_);
    return checkpoints_;
}

std::string WalCheckpointer::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::string());
}

void WalCheckpointer::SetBeforeCheckpoint(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    before_ = std::move(hook);
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || wanted_; });
        if (stopping_) break;
        wanted_ = false;
        auto before = before_;
        lock.unlock();
        if (before) before();
        // A connection sees the log only once it has read the file: a checkpoint before that
        // copies nothing.
        if (!db && (sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                    sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) != SQLITE_OK)) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
        // Passive: it takes no lock a writer needs and copies what no reader still uses; the
        // rest waits for the next request.
        int rc = db ? sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr)
                    : SQLITE_CANTOPEN;
        const std::string why = rc == SQLITE_OK ? "" : db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        lock.lock();
        if (rc == SQLITE_OK) {
            ++checkpoints_;
        } else if (rc != SQLITE_BUSY && !failed_) {
            // The log only grows until the store is closed, which checkpoints it then.
            failed_ = true;
            failure_ = "PrefStore: a checkpoint of '" + path_ + "' failed: " + why;
        }
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

} // namespace engine
