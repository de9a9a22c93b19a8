/*
 * Lets a test check the order of engine callbacks across objects by comparing one string. Every
 * recorder adds "tag.callback" entries to the CallLog it was given, which it does not own, so the
 * log must outlive the recorders, whose disable and destroy calls are written too.
 */
#pragma once
// A component that writes each engine call it gets into a shared log.
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <string>
#include <vector>

namespace enginetest {

struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
    // Separates entries with single spaces: "a.awake" and "a.start" give "a.awake a.start", and an
    // empty log gives an empty string.
    std::string Joined() const {
        std::string out;
        for (auto& c : calls)
            out += (out.empty() ? "" : " ") + c;
        return out;
    }
    void Clear() { calls.clear(); }
};

class Recorder : public engine::Component {
    ENGINE_TYPE(Recorder)
    CallLog* log = nullptr;
    std::string tag;
    // When false, drops only the fixed, update and late entries, so stepping frames does not flood
    // the log.
    bool logUpdates = true;
    void Init(CallLog* l, std::string t, bool updates = true) {
        log = l;
        tag = std::move(t);
        logUpdates = updates;
    }
    void Awake() override { put("awake"); }
    void OnEnable() override { put("enable"); }
    void Start() override { put("start"); }
    void FixedUpdate() override {
        if (logUpdates) put("fixed");
    }
    void Update() override {
        if (logUpdates) put("update");
    }
    void LateUpdate() override {
        if (logUpdates) put("late");
    }
    void OnDisable() override { put("disable"); }
    void OnDestroy() override { put("destroy"); }

private:
    void put(const char* what) {
        // Calls that arrive before Init find no log and are dropped.
        if (log) log->Add(tag + "." + what);
    }
};

// Makes an object with a recorder inside a build scope, so Init runs before Awake.
inline Recorder* MakeRecorder(engine::World& world, CallLog& log, const std::string& tag,
                              engine::Transform* parent = nullptr, bool updates = true) {
    engine::World::BuildScope scope(world);
    auto* go = engine::GameObject::Create(tag, parent);
    auto* r = go->AddComponent<Recorder>();
    r->Init(&log, tag, updates);
    return r;
}

} // namespace enginetest
