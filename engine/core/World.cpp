#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
World*& currentWorld() {
    static World* w = nullptr;
    return w;
}

// Engine calls never let a failure escape into the frame loop: it is logged and the frame goes on.
template <class F> void guarded(const Component* c, const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string(c->TypeName()) + "." + what + " on '" + c->name() + "' failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(c->TypeName()) + "." + what + " on '" + c->name() + "' failed");
    }
}

bool isTransform(const Component* c) {
    return dynamic_cast<const Transform*>(c) != nullptr;
}
} // namespace

struct World::RoutineRun {
    uint64_t id = 0;
    Component* owner = nullptr;
    ObjectId ownerId;
    std::vector<Routine> stack;
    bool stopped = false;
    int64_t yieldFrame = 0;
    int64_t yieldFixed = 0;
    int64_t eofFrame = 0;
    double waitStart = 0;
    double waitStartReal = 0;
};

World::World() {
    previous_ = currentWorld();
    currentWorld() = this;
    activeScene_ = std::make_unique<Scene>();
    activeScene_->name_ = "Untitled";
    persistentScene_ = std::make_unique<Scene>();
    persistentScene_->name_ = "DontDestroyOnLoad";
}

World::~World() {
    // Tear everything down with its calls, then free.
    if (activeScene_) teardownScene(*activeScene_);
    if (persistentScene_) teardownScene(*persistentScene_);
    routines_.clear();
    objects_.clear();
    systems_.clear();
    if (currentWorld() == this) currentWorld() = previous_;
}

World& World::Current() {
    World* w = currentWorld();
    if (!w) throw std::runtime_error("no engine world exists");
    return *w;
}

World* World::CurrentOrNull() {
    return currentWorld();
}

std::size_t World::componentCount() const {
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; }));
}

std::size_t World::routineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->stopped; }));
}

// ---------------------------------------------------------------- objects

void World::TakeOwnership(GameObject* object) {
    objects_[object] = std::unique_ptr<GameObject>(object);
}

Scene* World::SceneForNewObject() const {
    return activeScene_.get();
}

void World::AddRoot(GameObject* object, Scene* scene) {
    object->scene_ = scene;
    object->visit(true, [&](const GameObject* g) {
        const_cast<GameObject*>(g)->scene_ = scene;
        return true;
    });
    scene->roots_.push_back(object);
}

void World::RemoveRoot(GameObject* object) {
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        if (!s) continue;
        auto& r = s->roots_;
        r.erase(std::remove(r.begin(), r.end(), object), r.end());
    }
}

std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out = activeScene_->roots_;
    out.insert(out.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    return out;
}

GameObject* World::Find(std::string_view path, bool includeInactive) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : AllRoots()) {
        if (root->name() != first) continue;
        Transform* t = rest.empty() ? root->transform() : root->transform()->Find(rest);
        if (t && (includeInactive || t->gameObject()->activeInHierarchy())) return t->gameObject();
    }
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->transform()->root()->gameObject();
    if (root->scene_ == persistentScene_.get()) return;
    RemoveRoot(root);
    AddRoot(root, persistentScene_.get());
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyMarked_) return;
    object->destroyMarked_ = true;
    destroyQueue_.push_back(object->Id());
}

void World::Destroy(Component* component) {
    if (!component || component->destroyMarked_) return;
    if (isTransform(component)) {
        Log::Error("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    component->destroyMarked_ = true;
    componentDestroyQueue_.push_back(component->Id());
}

void World::OnComponentAttached(Component* c) {
    c->creationOrder_ = nextCreation_++;
    if (isTransform(c)) {
        // Transforms take no calls.
        c->awakeCalled_ = c->started_ = true;
        return;
    }
    components_.push_back(c);
    pendingStart_.push_back(c);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->gameObject_->activeInHierarchy_) ActivateComponent(c);
}

void World::ActivateComponent(Component* c) {
    if (!c->awakeCalled_) {
        if (buildDepth_ > 0) return; // runs when the build closes
        c->awakeCalled_ = true;
        guarded(c, "Awake", [&] { c->Awake(); });
    }
    if (c->enabled_ && !c->enableCalled_ && !c->destroyCalled_ && c->gameObject_->activeInHierarchy_) {
        c->enableCalled_ = true;
        guarded(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

void World::DeactivateComponent(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    if (!c->gameObject_->activeInHierarchy_) StopRoutinesOf(c);
}

void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<Component*> list;
    list.swap(pendingAwake_);
    std::vector<ObjectId> ids;
    ids.reserve(list.size());
    for (auto* c : list)
        ids.push_back(c->Id());
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (Object::Resolve(ids[i]) != list[i]) continue;
        Component* c = list[i];
        if (c->gameObject_->activeInHierarchy_) ActivateComponent(c);
    }
}

// ---------------------------------------------------------------- frame

void World::Step(float dt) {
    if (dt < 0) dt = 0;
    if (capNextFrame_) {
        dt = std::min(dt, time_.maximumFirstFrameDelta);
        capNextFrame_ = false;
    }
    ++time_.frameCount;
    time_.deltaTime = dt;
    time_.unscaledDeltaTime = dt;
    time_.time += dt;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;

    phase_ = 1;
    runStarts();

    phase_ = 2;
    runFixedSteps(dt);

    phase_ = 3;
    for (auto& s : systems_)
        s->ApplyInput();

    phase_ = 4;
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        guarded(c, "Update", [&] { c->Update(); });
    }
    for (auto& s : systems_)
        s->Update(dt);

    phase_ = 5;
    resumeRoutines(5);

    phase_ = 6;
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    for (auto& s : systems_)
        s->LateUpdate();

    phase_ = 7;
    for (auto& s : systems_)
        s->Draw();

    phase_ = 8;
    resumeRoutines(8);
    for (auto& s : systems_)
        s->EndOfFrame();

    phase_ = 9;
    runDestruction();

    phase_ = 10;
    performPendingLoads();

    phase_ = 0;
    if (std::find(components_.begin(), components_.end(), nullptr) != components_.end())
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
}

void World::runStarts() {
    std::vector<ObjectId> ids;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (!c) continue;
        if (c->started_ || c->destroyCalled_) {
            pendingStart_[i] = nullptr;
            continue;
        }
        if (c->awakeCalled_ && c->enabled_ && c->gameObject_->activeInHierarchy_) {
            pendingStart_[i] = nullptr;
            c->started_ = true;
            guarded(c, "Start", [&] { c->Start(); });
        }
    }
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
}

void World::runFixedSteps(float dt) {
    fixedAccumulator_ += dt;
    const double step = time_.fixedDeltaTime;
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
            Component* c = components_[i];
            if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
            guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        }
        for (auto& s : systems_)
            s->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        resumeRoutines(2);
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

// ---------------------------------------------------------------- routines

Coroutine World::StartRoutine(Component* owner, Routine routine) {
    if (!owner || !routine.Valid()) return {};
    if (!owner->gameObject_->activeInHierarchy_) {
        Log::Warning("Coroutine couldn't be started because the game object '" + owner->name() +
                     "' is inactive");
        return {};
    }
    auto run = std::make_unique<RoutineRun>();
    run->id = nextRoutineId_++;
    run->owner = owner;
    run->ownerId = owner->Id();
    run->stack.push_back(std::move(routine));
    RoutineRun* raw = run.get();
    routines_.push_back(std::move(run));
    advance(*raw);
    return {raw->id};
}

void World::StopRoutine(Component* owner, Coroutine id) {
    for (auto& r : routines_)
        if (r->id == id.id && (!owner || r->owner == owner)) r->stopped = true;
}

void World::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->owner == owner) r->stopped = true;
}

void World::advance(RoutineRun& run) {
    ++routineDepth_;
    while (!run.stopped && !run.stack.empty()) {
        Routine top = run.stack.back();
        bool more = top.MoveNext();
        if (run.stopped) break;
        if (!more) {
            run.stack.pop_back(); // the routine that ran it goes on at once
            continue;
        }
        const Yield& y = top.Current();
        if (auto* nested = std::get_if<NestedRoutine>(&y)) {
            Routine inner(nested->frame);
            if (inner.Valid() && !inner.Done()) run.stack.push_back(inner);
            continue;
        }
        run.yieldFrame = time_.frameCount;
        run.yieldFixed = time_.fixedStepCount;
        run.eofFrame = phase_ < 8 ? time_.frameCount : time_.frameCount + 1;
        run.waitStart = time_.time;
        run.waitStartReal = time_.realtimeSinceStartup;
        break;
    }
    if (run.stack.empty()) run.stopped = true;
    --routineDepth_;
}

bool World::ready(const RoutineRun& run, int phase) const {
    const Yield& y = run.stack.back().Current();
    const bool nextFrame = time_.frameCount > run.yieldFrame;
    constexpr double eps = 1e-7;
    return std::visit(
        [&](const auto& v) -> bool {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, WaitForFixedUpdate>) {
                return phase == 2 && time_.fixedStepCount > run.yieldFixed;
            } else if constexpr (std::is_same_v<V, WaitForEndOfFrame>) {
                return phase == 8 && time_.frameCount >= run.eofFrame;
            } else {
                if (phase != 5 || !nextFrame) return false;
                if constexpr (std::is_same_v<V, WaitForSeconds>) {
                    return time_.time - run.waitStart + eps >= v.seconds;
                } else if constexpr (std::is_same_v<V, WaitForSecondsRealtime>) {
                    return time_.realtimeSinceStartup - run.waitStartReal + eps >= v.seconds;
                } else if constexpr (std::is_same_v<V, WaitForFrames>) {
                    return time_.frameCount >= run.yieldFrame + std::max(1, v.frames);
                } else if constexpr (std::is_same_v<V, WaitUntil>) {
                    return !v.condition || v.condition();
                } else if constexpr (std::is_same_v<V, WaitWhile>) {
                    return !v.condition || !v.condition();
                } else {
                    return true; // a plain value or a one-frame wait
                }
            }
        },
        y);
}

void World::resumeRoutines(int phase) {
    for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
        RoutineRun* run = routines_[i].get();
        if (run->stopped) continue;
        if (Object::Resolve(run->ownerId) != run->owner || !run->owner->gameObject_->activeInHierarchy_) {
            run->stopped = true;
            continue;
        }
        bool due = false;
        try {
            due = ready(*run, phase);
        } catch (const std::exception& e) {
            Log::Error(std::string("A routine's wait condition failed: ") + e.what());
            run->stopped = true;
        }
        if (due) advance(*run);
    }
    compactRoutines();
}

void World::compactRoutines() {
    if (routineDepth_ > 0) return;
    std::erase_if(routines_, [](const std::unique_ptr<RoutineRun>& r) { return r->stopped; });
}

// ---------------------------------------------------------------- destruction

void World::runDestruction() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (ObjectId id : comps)
            if (auto* c = static_cast<Component*>(Object::Resolve(id))) destroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (ObjectId id : objs)
            if (auto* g = static_cast<GameObject*>(Object::Resolve(id))) destroyNow(g);
    }
    compactRoutines();
}

namespace {
std::vector<ObjectId> subtreeIds(GameObject* root) {
    std::vector<ObjectId> ids;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        ids.push_back(g->Id());
        for (Transform* c : g->transform()->children())
            walk(c->gameObject());
    };
    walk(root);
    return ids;
}
std::vector<Component*> componentsOf(const std::vector<ObjectId>& ids) {
    std::vector<Component*> out;
    for (ObjectId id : ids)
        if (auto* g = static_cast<GameObject*>(Object::Resolve(id)))
            for (auto& c : g->components())
                out.push_back(c.get());
    return out;
}
} // namespace

void World::destroyNow(GameObject* object) {
    auto ids = subtreeIds(object);
    // Every disable call first, then every destroy call; the hierarchy stays whole meanwhile.
    for (ObjectId id : ids) {
        auto* g = static_cast<GameObject*>(Object::Resolve(id));
        if (!g) continue;
        g->destroyMarked_ = true;
        for (auto& c : g->components())
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                guarded(c.get(), "OnDisable", [&] { c->OnDisable(); });
            }
    }
    for (ObjectId id : ids) {
        auto* g = static_cast<GameObject*>(Object::Resolve(id));
        if (!g) continue;
        for (auto& c : g->components()) {
            StopRoutinesOf(c.get());
            if (c->awakeCalled_ && !c->destroyCalled_ && !isTransform(c.get())) {
                c->destroyCalled_ = true;
                guarded(c.get(), "OnDestroy", [&] { c->OnDestroy(); });
            } else {
                c->destroyCalled_ = true;
            }
        }
    }
    if (Object::Resolve(ids[0]) != object) return;
    if (Transform* p = object->transform()->parent()) {
        auto& list = p->children_;
        list.erase(std::remove(list.begin(), list.end(), object->transform()), list.end());
        object->transform()->parent_ = nullptr;
    } else {
        RemoveRoot(object);
    }
    freeObject(object);
}

void World::destroyComponentNow(Component* c) {
    if (c->enableCalled_) {
        c->enableCalled_ = false;
        guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
    StopRoutinesOf(c);
    if (c->awakeCalled_ && !c->destroyCalled_) {
        c->destroyCalled_ = true;
        guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
    }
    c->destroyCalled_ = true;
    GameObject* g = c->gameObject_;
    std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
    std::replace(pendingStart_.begin(), pendingStart_.end(), c, static_cast<Component*>(nullptr));
    auto& list = g->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::freeObject(GameObject* object) {
    auto kids = object->transform()->children_;
    for (Transform* k : kids)
        freeObject(k->gameObject());
    object->transform()->children_.clear();
    for (auto& c : object->components_) {
        Component* raw = c.get();
        StopRoutinesOf(raw);
        raw->destroyCalled_ = true;
    }
    // Forget the components in the frame lists; a linear pass is fine for the sizes we meet.
    if (!object->components_.empty()) {
        auto mine = [&](Component* c) { return c && c->gameObject_ == object; };
        std::replace_if(components_.begin(), components_.end(), mine, nullptr);
        std::replace_if(pendingStart_.begin(), pendingStart_.end(), mine, nullptr);
        std::replace_if(pendingAwake_.begin(), pendingAwake_.end(), mine, nullptr);
    }
    objects_.erase(object);
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, std::string name, SceneBuilder build) {
    std::erase_if(sceneEntries_, [&](const SceneEntry& e) { return e.index == index || e.name == name; });
    sceneEntries_.push_back({index, std::move(name), std::move(build)});
    std::sort(sceneEntries_.begin(), sceneEntries_.end(),
              [](const SceneEntry& a, const SceneEntry& b) { return a.index < b.index; });
}

const SceneEntry* World::SceneByIndex(int index) const {
    for (auto& e : sceneEntries_)
        if (e.index == index) return &e;
    return nullptr;
}

const SceneEntry* World::SceneByName(std::string_view name) const {
    for (auto& e : sceneEntries_)
        if (e.name == name) return &e;
    return nullptr;
}

bool World::LoadScene(int index) {
    if (!SceneByIndex(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return false;
    }
    pendingLoad_ = index;
    return true;
}

bool World::LoadScene(std::string_view name) {
    const SceneEntry* e = SceneByName(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    return LoadScene(e->index);
}

bool World::LoadSceneNow(int index) {
    const SceneEntry* e = SceneByIndex(index);
    if (!e) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return false;
    }
    SceneEntry copy = *e;
    switchToScene(copy);
    return true;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int index) {
    if (!SceneByIndex(index)) {
        Log::Error("Scene with build index " + std::to_string(index) + " is not registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneIndex_ = index;
    asyncLoads_.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    const SceneEntry* e = SceneByName(name);
    if (!e) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    return LoadSceneAsync(e->index);
}

void World::performPendingLoads() {
    if (pendingLoad_ >= 0) {
        int index = pendingLoad_;
        pendingLoad_ = -1;
        if (const SceneEntry* e = SceneByIndex(index)) {
            SceneEntry copy = *e;
            switchToScene(copy);
        }
    }
    if (asyncLoads_.empty()) return;
    auto op = asyncLoads_.front();
    if (op->progress_ < 0.9f) {
        op->progress_ = 0.9f; // the background part is done; activation may be held back
        return;
    }
    if (!op->allowSceneActivation) return;
    asyncLoads_.erase(asyncLoads_.begin());
    if (const SceneEntry* e = SceneByIndex(op->sceneIndex_)) {
        SceneEntry copy = *e;
        switchToScene(copy);
    }
    op->progress_ = 1.f;
    op->done_ = true;
    op->completed.Invoke(op.get());
}

void World::teardownScene(Scene& scene) {
    for (auto& s : systems_)
        s->OnSceneUnloading(scene);
    for (int round = 0; round < 4 && !scene.roots_.empty(); ++round) {
        std::vector<ObjectId> ids;
        for (GameObject* root : scene.roots_) {
            auto sub = subtreeIds(root);
            ids.insert(ids.end(), sub.begin(), sub.end());
        }
        auto comps = componentsOf(ids);
        std::vector<ObjectId> compIds;
        for (auto* c : comps)
            compIds.push_back(c->Id());
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (Object::Resolve(compIds[i]) != comps[i]) continue;
            Component* c = comps[i];
            if (c->enableCalled_) {
                c->enableCalled_ = false;
                guarded(c, "OnDisable", [&] { c->OnDisable(); });
            }
        }
        for (std::size_t i = 0; i < comps.size(); ++i) {
            if (Object::Resolve(compIds[i]) != comps[i]) continue;
            Component* c = comps[i];
            StopRoutinesOf(c);
            if (c->awakeCalled_ && !c->destroyCalled_ && !isTransform(c)) {
                c->destroyCalled_ = true;
                guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->destroyCalled_ = true;
        }
        auto roots = scene.roots_;
        scene.roots_.clear();
        for (GameObject* root : roots)
            if (objects_.count(root)) freeObject(root);
    }
    scene.loaded_ = false;
    compactRoutines();
}

void World::switchToScene(const SceneEntry& entry) {
    if (activeScene_) teardownScene(*activeScene_);
    activeScene_ = std::make_unique<Scene>();
    activeScene_->name_ = entry.name;
    activeScene_->buildIndex_ = entry.index;
    transcript_.Add(time_.time, "scene-load " + entry.name);
    BeginBuild();
    try {
        if (entry.build) entry.build();
    } catch (const std::exception& e) {
        Log::Error("Scene '" + entry.name + "' failed to build: " + e.what());
    }
    EndBuild();
    capNextFrame_ = true;
    sceneLoaded.Invoke(activeScene_.get());
    for (auto& s : systems_)
        s->OnSceneLoaded(*activeScene_);
}

void Destroy(GameObject* object) {
    World::Current().Destroy(object);
}
void Destroy(Component* component) {
    World::Current().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    World::Current().DontDestroyOnLoad(object);
}

} // namespace engine
