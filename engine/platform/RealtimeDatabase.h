#pragma once
// The online realtime database, kept local: child writes are appended to `realtime-db.jsonl`
// in the data folder as JSON lines; nothing is sent anywhere. A worker thread appends them in
// the order made, and a write is answered on the main thread once it is on file: by default
// (the simulator, replays, tests) on the next frame, which waits for the worker if it is late,
// so a headless run answers on the same frame every time; with SetAnswerWhenWritten (the window)
// on the first frame after the append, so no frame waits for the disk. Offline, or when
// scripted to fail, a write is refused with an error. The database finishes every write it took
// before it goes.
#include "engine/core/World.h"
#include "engine/platform/AnswerQueue.h"

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class RealtimeDatabase;

class DatabaseReference {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;
    DatabaseReference() = default;
    DatabaseReference(RealtimeDatabase* db, std::string path) : db_(db), path_(std::move(path)) {}

    // A child of this node. Names holding '.', '#', '$', '[', ']' or '/' are refused at write.
    DatabaseReference Child(const std::string& name) const;
    const std::string& path() const { return path_; }
    // Writes a value (a JSON string, number, object...) under this node.
    void SetValue(const nlohmann::json& value, Done done = nullptr) const;

private:
    RealtimeDatabase* db_ = nullptr;
    std::string path_;
};

class RealtimeDatabase : public System {
public:
    explicit RealtimeDatabase(std::string folder) : folder_(std::move(folder)) {}
    ~RealtimeDatabase() override;
    static RealtimeDatabase* Main();

    DatabaseReference GetReference(const std::string& path) { return {this, path}; }
    void SetPersistenceEnabled(bool enabled) { persistence_ = enabled; }
    bool persistenceEnabled() const { return persistence_; }

    void FailNextWrite() { failNext_ = true; }
    void SetAnswerWhenWritten(bool on) { answerWhenWritten_ = on; }
    // Every write made, as read back from the file once the worker has written all it took.
    std::vector<nlohmann::json> ReadAll() const;
    std::string filePath() const { return folder_ + "/realtime-db.jsonl"; }

    void Write(const std::string& path, const nlohmann::json& value, DatabaseReference::Done done);
    void Update(float dt) override;

    static bool ValidKey(const std::string& key);

private:
    struct Append {
        std::string line;
        bool written = false; // under the mutex
        std::string error;    // set before written
    };
    void workerLoop();
    void waitUntilWritten() const;
    void waitFor(const Append& job) const;

    std::string folder_;
    bool persistence_ = true;
    bool failNext_ = false;
    bool answerWhenWritten_ = false;
    AnswerQueue answers_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<std::shared_ptr<Append>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

// Push messaging: the registration token and messages are only logged.
class PushMessaging : public System {
public:
    static PushMessaging* Main();
    Event<const std::string&> TokenReceived;
    Event<const std::string&> MessageReceived; // the sender
    // Hands a token and messages to the listeners, as the platform would.
    void DeliverToken(const std::string& token) { TokenReceived.Invoke(token); }
    void DeliverMessage(const std::string& from) { MessageReceived.Invoke(from); }
};

} // namespace engine
