#pragma once
// The cloud game-save service, emulated on disk: one snapshot per name under `cloud/` in the
// data folder, written atomically, with its description and play time kept beside it.
// Sign-in and failures follow a mode setting so every road can be played and tested. Every
// answer arrives on the main thread, in the service's update of a later frame.
#include "engine/core/World.h"
#include "engine/platform/AnswerQueue.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

enum class CloudMode { SignedIn, SignedOut, Offline, Failing };
enum class SignInStatus { Success, Canceled, NetworkError, InternalError };
enum class SnapshotStatus { Success, NetworkError, InternalError, NotAuthenticated, BadName };
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class ConflictResolution { UseLongestPlaytime };

struct SnapshotMetadata {
    std::string name;
    std::string description;
    double playedTimeSeconds = 0;
    uint64_t version = 0; // the version this open saw; a commit on an older one becomes a conflict
    bool isOpen = false;
};

struct SnapshotMetadataUpdate {
    std::optional<std::string> description;
    std::optional<double> playedTimeSeconds;
};

class CloudSave : public System {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using OpenCallback = std::function<void(SnapshotStatus, SnapshotMetadata)>;
    using ReadCallback = std::function<void(SnapshotStatus, std::vector<uint8_t>)>;
    using CommitCallback = std::function<void(SnapshotStatus, SnapshotMetadata)>;

    // `folder` is the data folder; snapshots go under folder/cloud.
    CloudSave(std::string folder, CloudMode mode);
    // The service of the current world, or null when it has none.
    static CloudSave* Main();

    static bool ParseMode(const std::string& text, CloudMode& out);
    CloudMode mode() const { return mode_; }
    void SetMode(CloudMode mode) { mode_ = mode; }
    // Frames between a request and its answer (at least 1).
    void SetLatencyFrames(int frames) { latency_ = frames < 1 ? 1 : frames; }

    void Activate(bool debugLog) { debugLog_ = debugLog; }
    bool IsAuthenticated() const { return signedIn_; }
    void SignInSilently(SignInCallback done);
    void SignInManually(SignInCallback done);
    void SignOut() { signedIn_ = false; }

    void Open(const std::string& name, DataSource source, ConflictResolution resolution, OpenCallback done);
    void ReadBinaryData(const SnapshotMetadata& snapshot, ReadCallback done);
    void CommitUpdate(const SnapshotMetadata& snapshot, const SnapshotMetadataUpdate& update,
                      std::vector<uint8_t> bytes, CommitCallback done);

    // What is stored now, for tests and tools (no callback, no latency).
    bool Exists(const std::string& name) const;
    std::vector<uint8_t> Peek(const std::string& name) const;
    std::optional<SnapshotMetadata> PeekMetadata(const std::string& name) const;

    // Scripted failures for tests: the next operation of that kind on that name fails.
    void FailNextOpen(const std::string& name) { failOpen_.insert(name); }
    void FailNextRead(const std::string& name) { failRead_.insert(name); }
    void FailNextCommit(const std::string& name) { failCommit_.insert(name); }
    // Counters of operations made, for tests.
    int opens() const { return opens_; }
    int commits() const { return commits_; }

    void Update(float dt) override;

    // Only names of letters, digits, '_', '-' and '.' (not starting with '.') are accepted: they become file
    // names.
    static bool ValidName(const std::string& name);

private:
    struct Stored {
        std::vector<uint8_t> bytes;
        SnapshotMetadata meta;
    };
    void later(std::function<void()> fn);
    std::string dir() const;
    bool readStored(const std::string& name, Stored& out) const;
    bool writeStored(const std::string& name, const Stored& s);
    void resolveConflicts(const std::string& name);

    std::string folder_;
    CloudMode mode_;
    bool signedIn_ = false;
    bool debugLog_ = false;
    int latency_ = 1;
    int opens_ = 0, commits_ = 0;
    std::set<std::string> failOpen_, failRead_, failCommit_;
    AnswerQueue answers_;
};

} // namespace engine
