#include "engine/platform/RealtimeDatabase.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {

DatabaseReference DatabaseReference::Child(const std::string& name) const {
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
    if (ok && failNext_) {
        failNext_ = false;
        ok = false;
        error = "write failed";
    }
    if (ok) {
        std::error_code ec;
        std::filesystem::create_directories(folder_, ec);
        std::ofstream f(filePath(), std::ios::app);
        nlohmann::json line = {{"path", path}, {"value", value}};
        f << line.dump() << "\n";
        f.flush();
        if (!f) {
            ok = false;
            error = "cannot write " + filePath();
            Log::Error("The local database file could not be written: " + filePath());
        }
    }
    answers_.Post([done, ok, error] {
        if (done) done(ok, error);
    });
}

void RealtimeDatabase::Update(float) {
    answers_.RunDue();
}

std::vector<nlohmann::json> RealtimeDatabase::ReadAll() const {
    std::vector<nlohmann::json> out;
    std::ifstream f(filePath());
    std::string line;
    while (std::getline(f, line)) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded()) out.push_back(std::move(j));
    }
    return out;
}

} // namespace engine
