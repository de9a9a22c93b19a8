/*
 * Turns each accepted write into one JSON line that a single worker thread appends to a local
 * file, while its answer goes back through the answer queue that Update runs. Write checks the
 * path, the online state and the scripted failure in that order, then hands a shared job to both
 * the worker's queue and the answer. One mutex guards the queue, the flags and each job's result,
 * and one condition variable signals every change to them.
 */
#include "engine/platform/RealtimeDatabase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {

DatabaseReference DatabaseReference::Child(const std::string& name) const {
    // An empty parent adds no slash: "/name" would start with an empty segment, which Write
    // refuses.
    return {db_, path_.empty() ? name : path_ + "/" + name};
}

void DatabaseReference::SetValue(const nlohmann::json& value, Done done) const {
    if (!db_) {
        if (done) done(false, "no database");
        return;
    }
    db_->Write(path_, value, std::move(done));
}

RealtimeDatabase* RealtimeDatabase::Main() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<RealtimeDatabase>() : nullptr;
}

PushMessaging* PushMessaging::Main() {
    World* w = World::CurrentOrNull();
    return w ? w->FindSystem<PushMessaging>() : nullptr;
}

bool RealtimeDatabase::ValidKey(const std::string& key) {
    if (key.empty() || key.size() > 768) return false;
    for (char c : key)
        if (c == '.' || c == '#' || c == '$' || c == '[' || c == ']' || c == '/' ||
            static_cast<unsigned char>(c) < 32)
            return false;
    return true;
}

void RealtimeDatabase::Write(const std::string& path, const nlohmann::json& value,
                             DatabaseReference::Done done) {
    bool ok = true;
    std::string error;
    // Each segment of the path must be a valid key.
    std::size_t start = 0;
    // `<=` lets a trailing slash be caught: for "a/" start becomes 2, equal to the size, and the
    // empty last segment fails ValidKey. An empty path fails the same way.
    while (ok && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string seg = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!ValidKey(seg)) {
            ok = false;
            error = "invalid key in path '" + path + "'";
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (ok && !Application::IsOnline()) {
        ok = false;
        error = "offline";
    }
    // Reached only by a valid write made online, so a refusal above leaves the scripted failure
    // armed for a later write.
    if (ok && failNext_) {
        failNext_ = false;
        ok = false;
        error = "write failed";
    }
    if (!ok) {
        answers_.Post([done, error] {
            if (done) done(false, error);
        });
        return;
    }
    auto job = std::make_shared<Append>();
    // dump() escapes line breaks inside strings, so a record stays on one line, as ReadAll's
    // getline needs.
    job->line = nlohmann::json{{"path", path}, {"value", value}}.dump() + "\n";
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(job);
        if (!worker_.joinable()) worker_ = std::thread([this] { workerLoop(); });
    }
    // Worker and waiters share this condition variable, so waking just one could pick a thread
    // whose condition still doesn't hold.
    changed_.notify_all();
    std::function<bool()> written;
    if (answerWhenWritten_)
        written = [this, job] {
            std::lock_guard lock(mutex_);
            return job->written;
        };
    answers_.Post(
        [this, done, job] {
            waitFor(*job); // at once when polled
            if (!job->error.empty())
                Log::Error("The local database file could not be written: " + filePath());
            if (done) done(job->error.empty(), job->error);
        },
        1, written);
}

RealtimeDatabase::~RealtimeDatabase() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void RealtimeDatabase::workerLoop() {
    for (;;) {
        std::shared_ptr<Append> job;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return; // stopping, and everything taken is written
            job = queue_.front();
            queue_.pop_front();
            // Set under the same lock as the pop, so waitUntilWritten can't see an empty queue
            // while a line is still being written.
            busy_ = true;
        }
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        std::ofstream f(filePath(), std::ios::app | std::ios::binary);
        f << job->line;
        // Pushes the buffered text out before the stream is tested, so a failed write or open
        // shows in `f`.
        f.flush();
        {
            std::lock_guard lock(mutex_);
            if (!f) job->error = "cannot write " + filePath();
            job->written = true;
            busy_ = false;
        }
        changed_.notify_all();
    }
}

void RealtimeDatabase::waitFor(const Append& job) const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&job] { return job.written; });
}

void RealtimeDatabase::waitUntilWritten() const {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void RealtimeDatabase::Update(float) {
    answers_.RunDue();
}

std::vector<nlohmann::json> RealtimeDatabase::ReadAll() const {
    waitUntilWritten();
    std::vector<nlohmann::json> out;
    std::ifstream f(filePath());
    std::string line;
    while (std::getline(f, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        // A line that doesn't parse is skipped rather than throwing.
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

} // namespace engine
