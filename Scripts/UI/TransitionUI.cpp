/*
 * Covers the screen while one map replaces another, using a single instance that is kept across
 * scene loads. LoadMap finds that instance and calls Load, which starts the ILoad coroutine; from
 * there the coroutine drives the cover through setCover. LoadingMap stays set for the whole run,
 * so a second request made meanwhile is dropped, not queued.
 */
#include "Scripts/UI/TransitionUI.h"

#include "engine/core/Log.h"
#include "engine/core/Transcript.h"
#include "framework/instance/Instance.h"

#include <algorithm>

void TransitionUI::Awake() {
    // The first one wins for the whole run.
    if (auto* existing = Instance::Find<TransitionUI>(); existing && existing != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance::Set(this);
    transform()->SetParent(nullptr);
    engine::DontDestroyOnLoad(gameObject());
}

void TransitionUI::LoadMap(const std::string& MapName) {
    auto* t = Instance::Find<TransitionUI>();
    if (!t) {
        engine::Log::Error("No transition screen to load map '" + MapName + "'");
        return;
    }
    t->Load(MapName);
}

void TransitionUI::Load(const std::string& MapName) {
    if (LoadingMap) return;
    LoadingMap = true;
    if (TransitionMenu) TransitionMenu->gameObject()->SetActive(true);
    StartCoroutine(ILoad(MapName));
}

void TransitionUI::setCover(float alpha) {
    // The timer in ILoad can overshoot on its last step, for example 0.99 + 0.02 = 1.01, and the
    // clamp turns that into full cover.
    if (TransitionMenu) TransitionMenu->SetAlpha(std::clamp(alpha, 0.f, 1.f));
}

// MapName is taken by value because the coroutine outlives the call that started it and still
// needs the name at the end.
engine::Routine TransitionUI::ILoad(std::string MapName) {
    engine::Transcript::Write("transition-start " + MapName);
    auto load = engine::SceneManager::LoadSceneAsync(MapName);
    // Activation waits for the cover; otherwise the new scene could appear while the old one is
    // still fading out.
    if (load) load->allowSceneActivation = false;
    float t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime();
        setCover(t);
        co_yield nullptr;
    }
    if (load) {
        auto ready = [load] { return load->progress() >= 0.9f; };
        co_yield engine::WaitUntil(ready);
        co_yield engine::WaitForSeconds{1};
        load->allowSceneActivation = true;
    } else {
        // No such map: uncover the old one rather than leave the screen dark.
        engine::Log::Error("Map '" + MapName + "' names no scene; staying on this map");
    }
    t = 0;
    while (t < 1) {
        t += engine::Time::deltaTime();
        setCover(1 - t);
        co_yield nullptr;
    }
    setCover(0);
    if (TransitionMenu) TransitionMenu->gameObject()->SetActive(false);
    LoadingMap = false;
    engine::Transcript::Write("transition-end " + MapName);
}
