/*
 * Emulates a cloud snapshot service on a local folder, with one .snap file for the contents and
 * one .meta file for the metadata of each snapshot. Calls decide their result and update the
 * in-memory maps at once, queue file work for a single worker thread, and post the callback to an
 * answer queue that Update drains. Open must come before a read or commit: it settles conflicts
 * and returns metadata marked open, with the version a commit is checked against. jobsMutex_
 * guards the job queue, the job results and the write count; the maps are not touched by the
 * worker.
 */
#include "engine/platform/CloudSave.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

CloudSave::CloudSave(std::string folder, CloudMode mode) : folder_(std::move(folder)), mode_(mode) {}

CloudSave* CloudSave::Main() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<CloudSave>() : nullptr;
}

// An unknown text returns false and leaves `out` as it was.
bool CloudSave::ParseMode(const std::string& text, CloudMode& out) {
    if (text == "signed-in")
        out = CloudMode::SignedIn;
    else if (text == "signed-out")
        out = CloudMode::SignedOut;
    else if (text == "offline")
        out = CloudMode::Offline;
    else if (text == "failing")
        out = CloudMode::Failing;
    else
        return false;
    return true;
}

// Names become file names, so path separators and a leading dot are refused, as are empty names
// and those over 100 characters.
bool CloudSave::ValidName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
    // bytes above 127.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

std::string CloudSave::dir() const {
    return folder_ + "/cloud";
}

void CloudSave::later(std::function<void()> fn) {
    // Latency is counted in frames, and Post treats anything below 1 as 1, so an answer does not
    // arrive inside the call that asked for it.
    answers_.Post(std::move(fn), latency_);
}

void CloudSave::Update(float) {
    answers_.RunDue();
}

void CloudSave::SignInSilently(SignInCallback done) {
    SignInStatus status = SignInStatus::Success;
    // Failing mode still signs in; its errors come later, from Open.
    switch (mode_) {
    case CloudMode::SignedIn:
    case CloudMode::Failing:
        status = SignInStatus::Success;
        break;
    case CloudMode::SignedOut:
        status = SignInStatus::Canceled;
        break;
    case CloudMode::Offline:
        status = SignInStatus::NetworkError;
        break;
    }
    // signedIn_ changes when the answer runs, not at the call. An Open made before that is still
    // judged by the old state.
    later([this, status, done] {
        signedIn_ = status == SignInStatus::Success;
        if (debugLog_)
            Log::Info(std::string("Cloud sign-in (silent): ") + (signedIn_ ? "signed in" : "not signed in"));
        if (done) done(status);
    });
}

void CloudSave::SignInManually(SignInCallback done) {
    // By hand the player can sign in, unless there is no network.
    SignInStatus status = mode_ == CloudMode::Offline ? SignInStatus::NetworkError : SignInStatus::Success;
    later([this, status, done] {
        signedIn_ = status == SignInStatus::Success;
        // From here on silent sign-in succeeds too, since it goes by the mode.
        if (signedIn_ && mode_ == CloudMode::SignedOut) mode_ = CloudMode::SignedIn;
        if (debugLog_)
            Log::Info(std::string("Cloud sign-in (manual): ") + (signedIn_ ? "signed in" : "not signed in"));
        if (done) done(status);
    });
}

namespace {
// Write to a temporary file, flush it to disk, then rename over the old one.
bool atomicWrite(const std::string& path, const void* data, std::size_t size) {
    // The temporary file sits beside the target, so the rename stays within one file system and
    // swaps the old file for the new in one step.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    // write may accept fewer bytes than asked, so the loop moves on by what was taken. On failure
    // the temporary file is removed and the old target stays untouched.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a power loss could leave the final
    // name on contents that were not yet written.
    bool ok = ::fsync(fd) == 0;
    // close stands first in the condition so that it runs even when fsync failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

// "<base><marker><N>" with N a positive whole number: base and N, else N = 0.
int numbered(const std::string& name, const std::string& marker, std::string& base) {
    // With the marker ".conflict-", "save.conflict-12" gives base "save" and 12. A name that
    // starts with the marker has no base and gives 0.
    auto at = name.rfind(marker);
    if (at == std::string::npos || at == 0) return 0;
    const std::string digits = name.substr(at + marker.size());
    // Nine digits at most keep stoi within int: the largest is 999999999.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    base = name.substr(0, at);
    return std::stoi(digits);
}
} // namespace

CloudSave::~CloudSave() {
    {
        // Set under the lock, so the worker cannot check the flag, miss the change and then sleep
        // through the notification.
        std::lock_guard lock(jobsMutex_);
        stopping_ = true;
    }
    jobsChanged_.notify_all();
    // The worker leaves only once its queue is empty, so writes queued before shutdown are still
    // carried out. Answers still pending are not run here.
    if (worker_.joinable()) worker_.join();
}

std::string CloudSave::file(const std::string& name, const char* extension) const {
    return dir() + "/" + name + extension;
}

// Reports trouble through `problem` instead of failing: a non-empty text marks a snapshot that
// exists but must not be served. A missing .meta file is no problem and leaves the default
// metadata.
CloudSave::Stored CloudSave::readFile(const std::string& name) const {
    Stored out;
    out.meta.name = name;
    std::error_code ec;
    const std::string snap = file(name, ".snap");
    if (!fs::is_regular_file(snap, ec)) {
        out.problem = "its contents are not a file";
        return out;
    }
    std::ifstream data(snap, std::ios::binary);
    out.bytes.assign(std::istreambuf_iterator<char>(data), {});
    // A failed open sets the fail bit without the end-of-file bit, and is caught here.
    if (!data && !data.eof()) {
        out.problem = "its contents cannot be read";
        out.bytes.clear();
        return out;
    }
    std::ifstream meta(file(name, ".meta"));
    if (meta) {
        // With exceptions turned off, bad JSON comes back as a discarded value, which is not an
        // object. The contents stay usable with default metadata.
        auto j = nlohmann::json::parse(meta, nullptr, false);
        if (!j.is_object()) {
            Log::Warning("Cloud snapshot '" + name + "' has unreadable metadata; its contents are kept");
            return out;
        }
        // A missing member is accepted, one of the wrong type is not. This has to come before the
        // value() calls below, which throw on a type mismatch. On a mismatch the function returns
        // with none of the metadata but the name filled in.
        auto member = [&](const char* key, auto&& fits) {
            auto it = j.find(key);
            if (it == j.end() || fits(*it)) return true;
            out.problem = std::string("its metadata member '") + key + "' is a " + it->type_name();
            return false;
        };
        if (!member("description", [](const auto& v) { return v.is_string(); }) ||
            !member("playedTime",
                    [](const auto& v) { return v.is_number() && std::isfinite(v.template get<double>()); }) ||
            !member("version", [](const auto& v) { return v.is_number_unsigned(); }))
            return out;
        out.meta.description = j.value("description", "");
        // A negative play time is raised to 0, so it cannot distort the comparison in
        // resolveConflicts.
        out.meta.playedTimeSeconds = std::max(0.0, j.value("playedTime", 0.0));
        out.meta.version = j.value("version", std::uint64_t{0});
    }
    return out;
}

void CloudSave::loadFolder() {
    if (loaded_) return;
    // Set before the folder check, so even a missing folder is looked at once. After that the maps
    // are the reference, and files changed by others go unnoticed.
    loaded_ = true;
    std::error_code ec;
    if (!fs::is_directory(dir(), ec)) return;
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir(), ec)) {
        const std::string f = entry.path().filename().string();
        if (f.ends_with(".tmp")) {
            // What an interrupted write left; the file it was meant for still holds the old copy.
            std::error_code rm;
            fs::remove(entry.path(), rm);
            Log::Info("Removed the leftover cloud file '" + f + "'");
        } else if (f.ends_with(".snap")) {
            // Drops the five characters of ".snap".
            names.push_back(f.substr(0, f.size() - 5));
        }
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        std::string base;
        // The numbered forms are tested first because they also pass ValidName; in the other order
        // "save.conflict-1" would be loaded as a snapshot of its own.
        if (int n = numbered(name, ".unreadable-", base)) {
            // Only the highest number is kept, so KeepAside continues after it: with 1 and 3 on
            // disk the next is 4.
            asides_[base] = std::max(asides_[base], n);
        } else if (int c = numbered(name, ".conflict-", base)) {
            conflicts_[base][c] = readFile(name);
        } else if (ValidName(name)) {
            stored_[name] = readFile(name);
        }
    }
}

// Queues work for the worker thread, which is started by the first job. The returned job is shared
// with the queue, so the caller can wait on it or poll it after the worker has dropped it.
std::shared_ptr<CloudSave::Job> CloudSave::submit(std::function<bool()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    {
        std::lock_guard lock(jobsMutex_);
        jobs_.push_back(job);
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    jobsChanged_.notify_all();
    return job;
}

void CloudSave::workerLoop() {
    std::unique_lock lock(jobsMutex_);
    for (;;) {
        jobsChanged_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return; // stopping, and everything is written
        // The job stays at the front while it runs and is popped afterwards. An empty queue
        // therefore means that nothing is running either, which Flush relies on.
        auto job = jobs_.front();
        // Copied under the lock, since SetBeforeFileWork may replace the hook at any time.
        auto before = beforeFileWork_;
        // The work must run unlocked: jobs made by write() take this same mutex to count their
        // files, and the main thread needs it to submit or poll meanwhile.
        lock.unlock();
        bool ok = false;
        try {
            // The hook runs inside the try, so an exception from it fails the job and the work is
            // skipped.
            if (before) before();
            ok = job->work();
        } catch (...) { // on the worker thread: a failed job is reported as failed, never thrown
            ok = false;
        }
        lock.lock();
        jobs_.pop_front();
        job->ok = ok;
        job->done = true;
        // Wakes both kinds of waiters, those on this job and a Flush waiting for the empty queue,
        // hence notify_all.
        jobsChanged_.notify_all();
    }
}

// Blocks until the worker has finished the job and returns its result. No job means nothing had to
// be written, which counts as success.
bool CloudSave::wait(const std::shared_ptr<Job>& job) {
    if (!job) return true;
    std::unique_lock lock(jobsMutex_);
    jobsChanged_.wait(lock, [&] { return job->done; });
    return job->ok;
}

bool CloudSave::finished(const std::shared_ptr<Job>& job) const {
    if (!job) return true;
    std::lock_guard lock(jobsMutex_);
    return job->done;
}

void CloudSave::SetBeforeFileWork(std::function<void()> hook) {
    std::lock_guard lock(jobsMutex_);
    beforeFileWork_ = std::move(hook);
}

int CloudSave::fileWrites() const {
    std::lock_guard lock(jobsMutex_);
    return fileWrites_;
}

std::shared_ptr<CloudSave::Job> CloudSave::write(const std::string& name, const Stored& s) {
    nlohmann::json meta = {{"description", s.meta.description},
                           {"playedTime", s.meta.playedTimeSeconds},
                           {"version", s.meta.version}};
    // The bytes are copied and the metadata is turned into text on the calling thread, so the job
    // does not read the maps while the main thread changes them.
    auto snap = std::make_shared<std::vector<uint8_t>>(s.bytes);
    return submit([this, folder = dir(), snapPath = file(name, ".snap"), metaPath = file(name, ".meta"), snap,
                   metaText = meta.dump()] {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // Contents first: a crash between the two leaves new contents with old metadata, never torn contents.
        bool ok = atomicWrite(snapPath, snap->data(), snap->size()) &&
                  atomicWrite(metaPath, metaText.data(), metaText.size());
        std::lock_guard lock(jobsMutex_);
        // Counts files, not commits: a full write adds 2, and a failed one adds nothing even if
        // the contents got through.
        fileWrites_ += ok ? 2 : 0;
        return ok;
    });
}

void CloudSave::resolveConflicts(const std::string& name) {
    // A conflicting version is kept as name.conflict-N; the one with the longest play time wins,
    // and on a tie the later commit, so the newest data is never dropped for an older copy.
    auto found = conflicts_.find(name);
    if (found == conflicts_.end()) return;
    auto current = stored_.find(name);
    // An unreadable current copy is no candidate, so the first readable conflict takes its place
    // whatever its play time.
    bool haveBest = current != stored_.end() && current->second.problem.empty();
    Stored best = haveBest ? current->second : Stored{};
    std::vector<int> numbers;
    // With the current copy at 50 seconds, conflict 1 at 50 and conflict 2 at 40, conflict 1 wins:
    // it ties with the current copy and is the later commit.
    for (auto& [n, other] : found->second) { // ascending N: commit order
        numbers.push_back(n);
        if (other.problem.empty() &&
            (!haveBest || other.meta.playedTimeSeconds >= best.meta.playedTimeSeconds)) {
            best = other;
            haveBest = true;
        }
    }
    conflicts_.erase(found);
    if (haveBest) {
        // A conflict loaded from disk carries its numbered name, such as "save.conflict-1", and
        // needs the plain one back.
        best.meta.name = name;
        stored_[name] = best;
        write(name, best);
    }
    // Jobs run in the order they are queued, so this removal starts after the winner's write job
    // has ended.
    submit([this, name, numbers] {
        std::error_code ec;
        for (int n : numbers)
            for (const char* ext : {".snap", ".meta"})
                fs::remove(file(name + ".conflict-" + std::to_string(n), ext), ec);
        return true;
    });
}

void CloudSave::Open(const std::string& name, DataSource, ConflictResolution, OpenCallback done) {
    ++opens_;
    SnapshotStatus status = SnapshotStatus::Success;
    SnapshotMetadata meta;
    meta.name = name;
    // The first failing check decides the status. failOpen_.erase both tests and clears a name's
    // mark, so a marked name fails one Open and then works again; if an earlier check fails, the
    // mark stays for a later call.
    if (!ValidName(name))
        status = SnapshotStatus::BadName;
    else if (!signedIn_)
        status = SnapshotStatus::NotAuthenticated;
    else if (mode_ == CloudMode::Offline || !Application::IsOnline())
        status = SnapshotStatus::NetworkError;
    else if (mode_ == CloudMode::Failing || failOpen_.erase(name))
        status = SnapshotStatus::InternalError;
    if (status == SnapshotStatus::Success) {
        loadFolder();
        resolveConflicts(name);
        auto it = stored_.find(name);
        if (it != stored_.end()) meta = it->second.meta;
        // A name that is not stored opens successfully as well, with default metadata; its first
        // commit creates it.
        meta.name = name;
        meta.isOpen = true;
    }
    later([done, status, meta] {
        if (done) done(status, meta);
    });
}

void CloudSave::ReadBinaryData(const SnapshotMetadata& snapshot, ReadCallback done) {
    SnapshotStatus status = SnapshotStatus::Success;
    std::vector<uint8_t> bytes;
    if (!snapshot.isOpen || !ValidName(snapshot.name))
        status = SnapshotStatus::InternalError;
    else if (failRead_.erase(snapshot.name))
        status = SnapshotStatus::InternalError;
    else {
        loadFolder();
        // A name with nothing stored is no error: the read succeeds with empty bytes. Only a
        // stored copy with a problem is refused.
        auto it = stored_.find(snapshot.name);
        if (it != stored_.end() && !it->second.problem.empty()) {
            Log::Error("Cloud snapshot '" + snapshot.name + "' cannot be read: " + it->second.problem);
            status = SnapshotStatus::InternalError;
        } else if (it != stored_.end()) {
            bytes = it->second.bytes;
        }
    }
    later([done, status, bytes = std::move(bytes)]() mutable {
        if (done) done(status, std::move(bytes));
    });
}

void CloudSave::CommitUpdate(const SnapshotMetadata& snapshot, const SnapshotMetadataUpdate& update,
                             std::vector<uint8_t> bytes, CommitCallback done) {
    ++commits_;
    SnapshotStatus status = SnapshotStatus::Success;
    SnapshotMetadata result = snapshot;
    std::shared_ptr<Job> job;
    if (!snapshot.isOpen || !ValidName(snapshot.name))
        status = SnapshotStatus::InternalError;
    else if (!signedIn_)
        status = SnapshotStatus::NotAuthenticated;
    else if (mode_ == CloudMode::Offline || !Application::IsOnline())
        status = SnapshotStatus::NetworkError;
    else if (failCommit_.erase(snapshot.name))
        status = SnapshotStatus::InternalError;
    else {
        loadFolder();
        auto it = stored_.find(snapshot.name);
        const bool exists = it != stored_.end();
        // The snapshot carries the version seen at Open, and each stored change raises it. A
        // differing number means another commit came in between.
        const bool conflict = exists && it->second.meta.version != snapshot.version;
        if (exists && !conflict && it->second.problem.empty() && it->second.bytes == bytes) {
            // Nothing changed: the copy on disk already is this one.
            result = it->second.meta;
        } else {
            Stored next;
            next.bytes = std::move(bytes);
            next.meta = snapshot;
            next.meta.description = update.description.value_or(snapshot.description);
            next.meta.playedTimeSeconds = update.playedTimeSeconds.value_or(snapshot.playedTimeSeconds);
            // Counts on from the stored version, not the caller's. With version 3 stored and a
            // snapshot opened at 2, the new data becomes version 4 in a conflict entry while
            // version 3 stays in place.
            next.meta.version = (exists ? it->second.meta.version : 0) + 1;
            if (conflict) {
                // Someone committed since this open: keep both, the next open picks one.
                auto& others = conflicts_[snapshot.name];
                // One past the highest number in use, so ascending numbers remain in commit order.
                const int n = others.empty() ? 1 : others.rbegin()->first + 1;
                others[n] = next;
                job = write(snapshot.name + ".conflict-" + std::to_string(n), next);
            } else {
                next.meta.name = snapshot.name;
                // Memory is updated before the file is written, so a Peek right after the call
                // already returns the new bytes.
                stored_[snapshot.name] = next;
                job = write(snapshot.name, next);
            }
            result = next.meta;
            result.name = snapshot.name;
        }
    }
    // The metadata handed back is closed, so another commit with it fails until the name is opened
    // again.
    result.isOpen = false;
    auto answer = [this, done, status, result, job] {
        SnapshotStatus answer = status;
        // Done already when it was polled for; on a fixed frame (or at Flush) it may still run.
        if (!wait(job)) {
            Log::Error("Cloud snapshot '" + result.name + "' could not be written");
            answer = SnapshotStatus::InternalError;
        }
        if (done) done(answer, result);
    };
    // Here the answer is held until the worker has finished, polled once a frame, so the wait
    // inside it returns at once. Otherwise it comes after the fixed latency, and the main thread
    // blocks if the write is still running.
    if (answerWhenWritten_ && job)
        answers_.Post(std::move(answer), latency_, [this, job] { return finished(job); });
    else
        later(std::move(answer));
}

void CloudSave::Flush() {
    // Callbacks may post further answers, so the queue is run repeatedly; the limit of 64 rounds
    // ends the loop when callbacks keep posting.
    for (int round = 0; round < 64 && !answers_.empty(); ++round)
        answers_.RunAll();
    // Waits after the answers have run, so that file work started by their callbacks is covered
    // too.
    std::unique_lock lock(jobsMutex_);
    jobsChanged_.wait(lock, [this] { return jobs_.empty(); });
}

bool CloudSave::Unreadable(const std::string& name) {
    loadFolder();
    auto it = stored_.find(name);
    return it != stored_.end() && !it->second.problem.empty();
}

// Moves a stored snapshot out of the way under a numbered name and returns that name, or an empty
// string when nothing is stored under `name`.
std::string CloudSave::KeepAside(const std::string& name) {
    loadFolder();
    auto it = stored_.find(name);
    if (!ValidName(name) || it == stored_.end()) return "";
    const int n = ++asides_[name];
    const std::string aside = name + ".unreadable-" + std::to_string(n);
    // Forgotten at once, so the next Open finds nothing and a commit starts again at version 1.
    // That commit's write is queued behind the rename, so it cannot be moved aside by it.
    stored_.erase(it);
    submit([this, name, aside] {
        std::error_code ec;
        for (const char* ext : {".snap", ".meta"})
            if (fs::exists(file(name, ext), ec)) fs::rename(file(name, ext), file(aside, ext), ec);
        return !ec;
    });
    Log::Warning("The cloud copy of '" + name + "' is kept as '" + aside + "'");
    return aside;
}

// Also true for a snapshot whose contents cannot be read; Unreadable tells the two apart.
bool CloudSave::Exists(const std::string& name) {
    loadFolder();
    return ValidName(name) && stored_.count(name) > 0;
}

// Returns the stored bytes without sign-in, Open or latency. Empty bytes can mean an unknown name,
// an unreadable copy or a snapshot that really is empty.
std::vector<uint8_t> CloudSave::Peek(const std::string& name) {
    loadFolder();
    auto it = stored_.find(name);
    if (ValidName(name) && it != stored_.end() && it->second.problem.empty()) return it->second.bytes;
    return {};
}

std::optional<SnapshotMetadata> CloudSave::PeekMetadata(const std::string& name) {
    loadFolder();
    auto it = stored_.find(name);
    // Unlike Peek, this also answers for an unreadable snapshot, whose metadata then holds little
    // more than the name.
    if (ValidName(name) && it != stored_.end()) return it->second.meta;
    return std::nullopt;
}

} // namespace engine
