#include "engine/core/World.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {
// The live worlds, oldest first; the newest is the current one.
std::vector<World*>& liveWorlds() {
    static std::vector<World*> worlds;
    return worlds;
}

// Engine calls never let a failure escape into the frame loop: it is logged and the frame goes on.
template <class F> void guarded(const Component* c, const char* what, F&& fn) {
    GuardedCall(std::forward<F>(fn),
                [&] { return std::string(c->TypeName()) + "." + what + " on '" + c->name() + "'"; });
}

bool isTransform(const Component* c) {
    return dynamic_cast<const Transform*>(c) != nullptr;
}
} // namespace

World::World() {
    liveWorlds().push_back(this);
    activeScene_ = std::make_unique<Scene>();
    activeScene_->name_ = "Untitled";
    persistentScene_ = std::make_unique<Scene>();
    persistentScene_->name_ = "DontDestroyOnLoad";
}

World::~World() {
    // Tear everything down with its calls, then free. The calls see this world as the current
    // one, whatever order worlds die in; afterwards the newest world still alive is current.
    auto& worlds = liveWorlds();
    std::erase(worlds, this);
    worlds.push_back(this);
    if (activeScene_) teardownScene(*activeScene_);
    if (persistentScene_) teardownScene(*persistentScene_);
    objects_.clear();
    systems_.clear();
    std::erase(liveWorlds(), this);
}

World& World::Current() {
    World* w = CurrentOrNull();
    if (!w) throw std::runtime_error("no engine world exists");
    return *w;
}

World* World::CurrentOrNull() {
    auto& worlds = liveWorlds();
    return worlds.empty() ? nullptr : worlds.back();
}

std::size_t World::componentCount() const {
    return static_cast<std::size_t>(
        std::count_if(components_.begin(), components_.end(), [](auto* c) { return c; }));
}

std::size_t World::routineCount() const {
    return routines_.Count();
}

Coroutine World::StartRoutine(Component* owner, Routine routine) {
    return routines_.Start(owner, std::move(routine));
}

void World::StopRoutine(Component* owner, Coroutine id) {
    routines_.Stop(owner, id);
}

void World::StopRoutinesOf(const Component* owner) {
    routines_.StopAllOf(owner);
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
    if (object->world_ != this) return object->world_->Destroy(object); // queued where it lives
    object->destroyMarked_ = true;
    destroyQueue_.push_back(object->Id());
}

void World::Destroy(Component* component) {
    if (!component || component->destroyMarked_) return;
    if (component->gameObject_ && &component->world() != this) return component->world().Destroy(component);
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

void World::insertSystem(std::unique_ptr<System> system) {
    const int order = system->order();
    auto at = std::find_if(systems_.begin(), systems_.end(),
                           [&](const std::unique_ptr<System>& s) { return s->order() > order; });
    systems_.insert(at, std::move(system));
}

void World::Step(float dt) {
    if (!(dt > 0)) dt = 0; // negative or NaN
    if (capNextFrame_) {
        dt = std::min(dt, time_.maximumFirstFrameDelta);
        capNextFrame_ = false;
    }
    const float scale = time_.timeScale > 0 ? time_.timeScale : 0.f;
    const float scaled = scale == 1.f ? dt : dt * scale;
    ++time_.frameCount;
    time_.deltaTime = scaled;
    time_.unscaledDeltaTime = dt;
    time_.time += scaled;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup += dt;

    phase_ = FramePhase::Start;
    runStarts();

    phase_ = FramePhase::FixedStep;
    // The fixed clock catches up at most maximumDeltaTime (scaled) per frame and drops the rest,
    // so one long frame cannot run hundreds of physics steps.
    const float cap = time_.maximumDeltaTime > 0 ? time_.maximumDeltaTime * scale : scaled;
    runFixedSteps(std::min(scaled, cap));

    phase_ = FramePhase::Input;
    for (auto& s : systems_)
        s->ApplyInput();

    phase_ = FramePhase::Update;
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        guarded(c, "Update", [&] { c->Update(); });
    }
    for (auto& s : systems_)
        s->Update(scaled);

    phase_ = FramePhase::Routines;
    routines_.Resume(FramePhase::Routines);

    phase_ = FramePhase::LateUpdate;
    for (std::size_t i = 0, n = components_.size(); i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || !c->gameObject_->activeInHierarchy_) continue;
        guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    }
    for (auto& s : systems_)
        s->LateUpdate();

    phase_ = FramePhase::Draw;
    for (auto& s : systems_)
        s->Draw();

    phase_ = FramePhase::EndOfFrame;
    routines_.Resume(FramePhase::EndOfFrame);
    for (auto& s : systems_)
        s->EndOfFrame();

    phase_ = FramePhase::Destruction;
    runDestruction();

    phase_ = FramePhase::SceneLoad;
    performPendingLoads();

    phase_ = FramePhase::Idle;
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
        routines_.Resume(FramePhase::FixedStep);
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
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
    routines_.Compact();
}

std::vector<ObjectId> World::subtreeIds(GameObject* root) {
    std::vector<ObjectId> ids;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        ids.push_back(g->Id());
        for (Transform* c : g->transform()->children())
            walk(c->gameObject());
    };
    walk(root);
    return ids;
}

void World::runDestroyCalls(const std::vector<ObjectId>& ids, bool markObjects) {
    // Every disable call first, then every destroy call, over a snapshot of the components;
    // the hierarchy stays whole meanwhile. A component added by one of these calls gets its
    // own pair in the next pass.
    struct Entry {
        Component* component;
        ObjectId id;
    };
    std::vector<Entry> comps;
    for (int pass = 0; pass < 16; ++pass) {
        comps.clear();
        for (ObjectId id : ids) {
            auto* g = static_cast<GameObject*>(Object::Resolve(id));
            if (!g) continue;
            if (markObjects) g->destroyMarked_ = true;
            for (auto& c : g->components())
                if (!c->destroyCalled_) comps.push_back({c.get(), c->Id()});
        }
        if (comps.empty()) return;
        for (auto& e : comps) {
            Component* c = e.component;
            if (Object::Resolve(e.id) != c || !c->enableCalled_) continue;
            c->enableCalled_ = false;
            guarded(c, "OnDisable", [&] { c->OnDisable(); });
        }
        for (auto& e : comps) {
            Component* c = e.component;
            if (Object::Resolve(e.id) != c) continue;
            StopRoutinesOf(c);
            if (c->awakeCalled_ && !c->destroyCalled_ && !isTransform(c)) {
                c->destroyCalled_ = true;
                guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->destroyCalled_ = true;
        }
    }
    Log::Error("Destroy calls kept adding components; the rest are freed without their calls");
}

void World::destroyNow(GameObject* object) {
    auto ids = subtreeIds(object);
    runDestroyCalls(ids, true);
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

void Destroy(GameObject* object) {
    if (object) object->world().Destroy(object);
}
void Destroy(Component* component) {
    if (component && component->gameObject()) component->world().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->world().DontDestroyOnLoad(object);
}

} // namespace engine
