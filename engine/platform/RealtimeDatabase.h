#pragma once
// The online realtime database, kept local: child writes are appended to `realtime-db.jsonl`
// in the data folder as JSON lines; nothing is sent anywhere. A write is answered on a later
// frame on the main thread; offline, or when scripted to fail, it is refused with an error.
#include "engine/core/World.h"
#include "engine/platform/AnswerQueue.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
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
    static RealtimeDatabase* Main();

    DatabaseReference GetReference(const std::string& path) { return {this, path}; }
    void SetPersistenceEnabled(bool enabled) { persistence_ = enabled; }
    bool persistenceEnabled() const { return persistence_; }

    void FailNextWrite() { failNext_ = true; }
    // Every write made, as read back from the file, for tests.
    std::vector<nlohmann::json> ReadAll() const;
    std::string filePath() const { return folder_ + "/realtime-db.jsonl"; }

    void Write(const std::string& path, const nlohmann::json& value, DatabaseReference::Done done);
    void Update(float dt) override;

    static bool ValidKey(const std::string& key);

private:
    std::string folder_;
    bool persistence_ = true;
    bool failNext_ = false;
    AnswerQueue answers_;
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
