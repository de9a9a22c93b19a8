#include "engine/platform/CloudSave.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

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
    return w ? w->GetSystem<CloudSave>() : nullptr;
}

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

bool CloudSave::ValidName(const std::string& name) {
    if (name.empty() || name.size() > 100 || name[0] == '.') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

std::string CloudSave::dir() const {
    return folder_ + "/cloud";
}

void CloudSave::later(std::function<void()> fn) {
    answers_.Post(std::move(fn), latency_);
}

void CloudSave::Update(float) {
    answers_.RunDue();
}

void CloudSave::SignInSilently(SignInCallback done) {
    SignInStatus status = SignInStatus::Success;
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
        if (signedIn_ && mode_ == CloudMode::SignedOut) mode_ = CloudMode::SignedIn;
        if (debugLog_)
            Log::Info(std::string("Cloud sign-in (manual): ") + (signedIn_ ? "signed in" : "not signed in"));
        if (done) done(status);
    });
}

bool CloudSave::readStored(const std::string& name, Stored& out) const {
    std::ifstream data(dir() + "/" + name + ".snap", std::ios::binary);
    if (!data) return false;
    out.bytes.assign(std::istreambuf_iterator<char>(data), {});
    out.meta = {};
    out.meta.name = name;
    std::ifstream meta(dir() + "/" + name + ".meta");
    if (meta) {
        auto j = nlohmann::json::parse(meta, nullptr, false);
        if (j.is_object()) {
            out.meta.description = j.value("description", "");
            out.meta.playedTimeSeconds = j.value("playedTime", 0.0);
            out.meta.version = j.value("version", 0ull);
        } else {
            Log::Warning("Cloud snapshot '" + name + "' has unreadable metadata; its contents are kept");
        }
    }
    return true;
}

namespace {
// Write to a temporary file, flush it to disk, then rename over the old one.
bool atomicWrite(const std::string& path, const void* data, std::size_t size) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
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
    bool ok = ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}
} // namespace

bool CloudSave::writeStored(const std::string& name, const Stored& s) {
    std::error_code ec;
    fs::create_directories(dir(), ec);
    nlohmann::json meta = {{"description", s.meta.description},
                           {"playedTime", s.meta.playedTimeSeconds},
                           {"version", s.meta.version}};
    std::string metaText = meta.dump();
    // Contents first: a crash between the two leaves new contents with old metadata, never torn contents.
    return atomicWrite(dir() + "/" + name + ".snap", s.bytes.data(), s.bytes.size()) &&
           atomicWrite(dir() + "/" + name + ".meta", metaText.data(), metaText.size());
}

void CloudSave::resolveConflicts(const std::string& name) {
    // A conflicting version is kept as name.conflict-N; the one with the longest play time wins,
    // and on a tie the later commit, so the newest data is never dropped for an older copy.
    std::error_code ec;
    if (!fs::exists(dir(), ec)) return;
    Stored best;
    bool haveBest = readStored(name, best);
    std::vector<std::string> conflicts;
    for (auto& entry : fs::directory_iterator(dir(), ec)) {
        std::string f = entry.path().filename().string();
        std::string prefix = name + ".conflict-";
        if (f.rfind(prefix, 0) == 0 && f.size() > 5 && f.substr(f.size() - 5) == ".snap")
            conflicts.push_back(f.substr(0, f.size() - 5));
    }
    if (conflicts.empty()) return;
    std::sort(conflicts.begin(), conflicts.end());
    for (auto& c : conflicts) {
        Stored other;
        if (readStored(c, other) &&
            (!haveBest || other.meta.playedTimeSeconds >= best.meta.playedTimeSeconds)) {
            best = other;
            haveBest = true;
        }
        fs::remove(dir() + "/" + c + ".snap", ec);
        fs::remove(dir() + "/" + c + ".meta", ec);
    }
    best.meta.name = name;
    writeStored(name, best);
}

void CloudSave::Open(const std::string& name, DataSource, ConflictResolution, OpenCallback done) {
    ++opens_;
    SnapshotStatus status = SnapshotStatus::Success;
    SnapshotMetadata meta;
    meta.name = name;
    if (!ValidName(name))
        status = SnapshotStatus::BadName;
    else if (!signedIn_)
        status = SnapshotStatus::NotAuthenticated;
    else if (mode_ == CloudMode::Offline || !Application::IsOnline())
        status = SnapshotStatus::NetworkError;
    else if (mode_ == CloudMode::Failing || failOpen_.erase(name))
        status = SnapshotStatus::InternalError;
    if (status == SnapshotStatus::Success) {
        resolveConflicts(name);
        Stored s;
        if (readStored(name, s)) meta = s.meta;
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
        Stored s;
        if (readStored(snapshot.name, s)) bytes = std::move(s.bytes);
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
    if (!snapshot.isOpen || !ValidName(snapshot.name))
        status = SnapshotStatus::InternalError;
    else if (!signedIn_)
        status = SnapshotStatus::NotAuthenticated;
    else if (mode_ == CloudMode::Offline || !Application::IsOnline())
        status = SnapshotStatus::NetworkError;
    else if (failCommit_.erase(snapshot.name))
        status = SnapshotStatus::InternalError;
    else {
        Stored current;
        bool exists = readStored(snapshot.name, current);
        Stored next;
        next.bytes = std::move(bytes);
        next.meta = snapshot;
        next.meta.description = update.description.value_or(snapshot.description);
        next.meta.playedTimeSeconds = update.playedTimeSeconds.value_or(snapshot.playedTimeSeconds);
        next.meta.version = (exists ? current.meta.version : 0) + 1;
        std::string target = snapshot.name;
        if (exists && current.meta.version != snapshot.version) {
            // Someone committed since this open: keep both, the next open picks one.
            int n = 1;
            while (fs::exists(dir() + "/" + snapshot.name + ".conflict-" + std::to_string(n) + ".snap"))
                ++n;
            target = snapshot.name + ".conflict-" + std::to_string(n);
        }
        if (writeStored(target, next)) {
            result = next.meta;
            result.name = snapshot.name;
        } else {
            Log::Error("Cloud snapshot '" + snapshot.name + "' could not be written");
            status = SnapshotStatus::InternalError;
        }
    }
    result.isOpen = false;
    later([done, status, result] {
        if (done) done(status, result);
    });
}

bool CloudSave::Exists(const std::string& name) const {
    Stored s;
    return ValidName(name) && readStored(name, s);
}

std::vector<uint8_t> CloudSave::Peek(const std::string& name) const {
    Stored s;
    if (ValidName(name) && readStored(name, s)) return s.bytes;
    return {};
}

std::optional<SnapshotMetadata> CloudSave::PeekMetadata(const std::string& name) const {
    Stored s;
    if (ValidName(name) && readStored(name, s)) return s.meta;
    return std::nullopt;
}

} // namespace engine
