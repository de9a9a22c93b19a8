#pragma once
// Checkpoints of a SQLite file in WAL mode, made on a worker thread through a second connection,
// so the connection that writes (on the main thread) never pays their fsyncs. A checkpoint only
// copies committed pages from the log into the file; a crash in the middle of one leaves the log
// to be replayed at the next open, so it is as safe from any thread as from the writer's own.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    explicit WalCheckpointer(std::string path);
    // Lets a checkpoint under way finish, then closes the second connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; returns at once. Requests made while one runs make one more.
    void Request();
    // Checkpoints made so far, for tests and benchmarks.
    int checkpoints() const;
    // Why the first failed checkpoint failed, once ("" otherwise): the worker does not log, the
    // owner does, on its own thread.
    std::string TakeFailure();
    // For tests: runs on the worker before each checkpoint (a slow disk).
    void SetBeforeCheckpoint(std::function<void()> hook);

private:
    void run();

    std::string path_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
    bool stopping_ = false;
    int checkpoints_ = 0;
    bool failed_ = false;
    std::string failure_;
    std::function<void()> before_;
    std::thread worker_;
};

} // namespace engine
