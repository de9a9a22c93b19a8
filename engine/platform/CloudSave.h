#pragma once
// The cloud game-save service, emulated on disk: one snapshot per name under `cloud/` in the
// data folder, written atomically, with its description and play time kept beside it.
// Sign-in and failures follow a mode setting so every road can be played and tested. Every
// answer arrives on the main thread, in the service's update of a later frame.
//
// The folder is read once, at the first use; from then on the snapshots are served from memory
// and the file work (write, fsync, rename) runs on a worker thread in commit order. A commit's
// answer comes only once that work is done, so a success is on disk. How it waits depends on
// who plays: by default (the simulator, replays, tests) the answer comes on its fixed frame and
// that frame waits for the worker if it is late, so a headless run answers on the same frame
// however fast the disk is; with SetAnswerWhenWritten (the window) the answer stays queued,
// asked once a frame, until the work is done, and no frame waits for the disk.
// A commit of the bytes a snapshot already holds writes nothing. Leftover temporary files of
// an interrupted write are removed at that first read.
#include "engine/core/World.h"
#include "engine/platform/AnswerQueue.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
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
    // Finishes the file work that is still queued.
    ~CloudSave() override;
    CloudSave(const CloudSave&) = delete;
    CloudSave& operator=(const CloudSave&) = delete;
    // The service of the current world, or null when it has none.
    static CloudSave* Main();

    static bool ParseMode(const std::string& text, CloudMode& out);
    CloudMode mode() const { return mode_; }
    void SetMode(CloudMode mode) { mode_ = mode; }
    // Frames between a request and its answer (at least 1).
    void SetLatencyFrames(int frames) { latency_ = frames < 1 ? 1 : frames; }
    // On: a commit's answer comes on the first frame after its latency on which its file work is
    // done (never waited for). Off (the default): on its fixed frame, waiting there if need be.
    void SetAnswerWhenWritten(bool on) { answerWhenWritten_ = on; }
    bool answerWhenWritten() const { return answerWhenWritten_; }
    // For tests: runs on the worker before each piece of file work (a slow disk).
    void SetBeforeFileWork(std::function<void()> hook);

    void Activate(bool debugLog) { debugLog_ = debugLog; }
    bool IsAuthenticated() const { return signedIn_; }
    void SignInSilently(SignInCallback done);
    void SignInManually(SignInCallback done);
    void SignOut() { signedIn_ = false; }

    void Open(const std::string& name, DataSource source, ConflictResolution resolution, OpenCallback done);
    void ReadBinaryData(const SnapshotMetadata& snapshot, ReadCallback done);
    void CommitUpdate(const SnapshotMetadata& snapshot, const SnapshotMetadataUpdate& update,
                      std::vector<uint8_t> bytes, CommitCallback done);

    // Runs every pending answer now (and the answers those lead to), then waits for the file
    // work: on quit, so a save made on the way out still lands.
    void Flush();
    // Moves the stored copy of `name` aside as "<name>.unreadable-N" (its .snap and .meta), so
    // a later commit cannot replace the only copy of something the game could not read. Returns
    // that name, or "" when nothing was stored.
    std::string KeepAside(const std::string& name);
    // Whether the stored copy of `name` could not be read (a folder, an unreadable file, metadata
    // of the wrong shape); reading it fails.
    bool Unreadable(const std::string& name);

    // What is stored now, for tests and tools (no callback, no latency).
    bool Exists(const std::string& name);
    std::vector<uint8_t> Peek(const std::string& name);
    std::optional<SnapshotMetadata> PeekMetadata(const std::string& name);

    // Scripted failures for tests: the next operation of that kind on that name fails.
    void FailNextOpen(const std::string& name) { failOpen_.insert(name); }
    void FailNextRead(const std::string& name) { failRead_.insert(name); }
    void FailNextCommit(const std::string& name) { failCommit_.insert(name); }
    // Counters of operations made, for tests.
    int opens() const { return opens_; }
    int commits() const { return commits_; }
    // Files written (renamed into place) since the start, for tests and benchmarks.
    int fileWrites() const;

    void Update(float dt) override;

    // Only names of letters, digits, '_', '-' and '.' (not starting with '.') are accepted: they become file
    // names.
    static bool ValidName(const std::string& name);

private:
    struct Stored {
        std::vector<uint8_t> bytes;
        SnapshotMetadata meta;
        std::string problem; // why it cannot be read; empty when it can
    };
    // File work handed to the worker; `ok` is set once it has run.
    struct Job {
        std::function<bool()> work;
        bool done = false;
        bool ok = false;
    };
    void later(std::function<void()> fn);
    std::string dir() const;
    std::string file(const std::string& name, const char* extension) const;
    void loadFolder();
    Stored readFile(const std::string& name) const;
    std::shared_ptr<Job> write(const std::string& name, const Stored& s);
    std::shared_ptr<Job> submit(std::function<bool()> work);
    bool wait(const std::shared_ptr<Job>& job);
    bool finished(const std::shared_ptr<Job>& job) const;
    void workerLoop();
    void resolveConflicts(const std::string& name);

    std::string folder_;
    CloudMode mode_;
    bool signedIn_ = false;
    bool debugLog_ = false;
    int latency_ = 1;
    bool answerWhenWritten_ = false;
    int opens_ = 0, commits_ = 0;
    std::set<std::string> failOpen_, failRead_, failCommit_;
    AnswerQueue answers_;

    bool loaded_ = false;
    std::map<std::string, Stored> stored_;
    // Conflicting copies per name, by the number in their file name, which is their commit order.
    std::map<std::string, std::map<int, Stored>> conflicts_;
    // The highest ".unreadable-N" per name.
    std::map<std::string, int> asides_;

    mutable std::mutex jobsMutex_;
    std::condition_variable jobsChanged_;
    std::deque<std::shared_ptr<Job>> jobs_;
    int fileWrites_ = 0;
    std::function<void()> beforeFileWork_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
