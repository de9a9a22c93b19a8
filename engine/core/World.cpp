/*
 * Runs the frame loop and owns the game objects until they are freed. Step advances the clocks,
 * then goes through the phases in order, handing component calls to the lifecycle, waits to the
 * routine scheduler and the rest to the systems. Destroy only queues; the Destruction phase runs
 * the disable and destroy calls over whole trees while the hierarchy is still intact, and frees
 * afterwards. The flags dying_ and freeing_ link those steps, so that no object is freed twice.
 * Live worlds share one list whose last entry is the current world.
 */
#include "engine/core/World.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <unordered_set>

namespace engine {

namespace {
// The live worlds, oldest first; the newest is the current one.
std::vector<World*>& liveWorlds() {
    // Built on first use, so a world made during static start-up finds the list ready.
    static std::vector<World*> worlds;
    return worlds;
}

std::string systemName(const System& s) {
    const char* mangled = typeid(s).name();
    int status = 0;
    // The demangled text is allocated with malloc, hence the free below, which accepts null. On
    // failure the raw type name is used.
    char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && plain ? plain : mangled;
    std::free(plain);
    // Drops the eight characters of the namespace: "engine::Physics" reads "Physics".
    if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
    return out;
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
    // Destroy calls may make new roots in either scene, so both are torn down again until they
    // stay empty. After four rounds, objects_.clear() frees whatever is left.
    for (int round = 0; round < 4; ++round) {
        teardownScene(*activeScene_);
        teardownScene(*persistentScene_);
        if (activeScene_->roots_.empty() && persistentScene_->roots_.empty()) break;
    }
    // Objects go before systems, so a component's destructor can still reach the system that
    // serves it.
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
    return lifecycle_.liveCount();
}

std::size_t World::perFrameCount(FramePhase phase) const {
    return lifecycle_.perFrameCount(phase);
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
    // The map becomes the sole owner of the raw pointer, keyed by itself so that freeObject can
    // erase it directly. Hand over each object once only.
    objects_[object] = std::unique_ptr<GameObject>(object);
}

Scene* World::SceneForNewObject() const {
    return activeScene_.get();
}

void World::AddRoot(GameObject* object, Scene* scene) {
    object->scene_ = scene;
    // The whole tree changes scene, inactive objects included, but only its top enters the root
    // list. Duplicates are not checked, so a root that changes scene must go through RemoveRoot
    // first.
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

// Returns a copy, so callers can walk it while the scenes' own lists change. Active scene roots
// come first, which also makes Find prefer them.
std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out = activeScene_->roots_;
    out.insert(out.end(), persistentScene_->roots_.begin(), persistentScene_->roots_.end());
    return out;
}

GameObject* World::Find(std::string_view path, bool includeInactive) const {
    while (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // "/A/B/C" is split into root name "A" and remaining path "B/C"; "A" alone leaves the rest
    // empty and means the root itself. When several roots share the name, the next one is tried if
    // the path is absent or inactive under the first.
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
    // Only roots belong to a scene's list, so asking for a child moves its whole tree.
    GameObject* root = object->transform()->root()->gameObject();
    if (root->scene_ == persistentScene_.get()) return;
    RemoveRoot(root);
    AddRoot(root, persistentScene_.get());
}

void World::Destroy(GameObject* object) {
    // The mark keeps an object from being queued twice.
    if (!object || object->destroyMarked_) return;
    if (object->world_ != this) return object->world_->Destroy(object); // queued where it lives
    object->destroyMarked_ = true;
    // Queued by id, not pointer: if the object is freed before its turn, the id resolves to null
    // and is skipped.
    destroyQueue_.push_back(object->Id());
}

void World::Destroy(Component* component) {
    if (!component || component->markedForDestroy()) return;
    if (component->gameObject() && &component->world() != this) return component->world().Destroy(component);
    if (component->state() == ComponentState::Inert) {
        Log::Error("A transform cannot be destroyed; destroy its object instead");
        return;
    }
    lifecycle_.RequestDestroy(component);
}

// ---------------------------------------------------------------- frame

void World::eachSystem(const char* hook, const std::function<void(System&)>& call) {
    // Goes by index and reads the size each time, because a hook may add a system through
    // GetSystem and the vector may reallocate. The System pointer itself stays good, as the vector
    // holds owners, not the systems.
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        System* system = systems_[i].get();
        GuardedCall([&] { call(*system); }, [&] { return systemName(*system) + "." + hook; });
    }
}

void World::insertSystem(std::unique_ptr<System> system) {
    const int order = system->order();
    // Goes in before the first system of a higher order, so equals keep the order they were added
    // in. With orders -300, 0, 0 present, -100 lands second and another 0 lands last.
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
    lifecycle_.RunStarts();

    phase_ = FramePhase::FixedStep;
    // The fixed clock catches up at most maximumDeltaTime (scaled) per frame and drops the rest,
    // so one long frame cannot run hundreds of physics steps.
    const float cap = time_.maximumDeltaTime > 0 ? time_.maximumDeltaTime * scale : scaled;
    // At scale 1 a 1 s frame passes on only 0.333 s: 16 steps of 0.02 s from an empty accumulator,
    // with about 0.013 s carried over. At scale 2 the cap doubles with the game clock. A
    // maximumDeltaTime of 0 or less lifts the limit.
    runFixedSteps(std::min(scaled, cap));

    phase_ = FramePhase::Input;
    eachSystem("ApplyInput", [](System& s) { s.ApplyInput(); });

    phase_ = FramePhase::Update;
    lifecycle_.RunFrameCalls(FramePhase::Update);
    eachSystem("Update", [&](System& s) { s.Update(scaled); });

    phase_ = FramePhase::Routines;
    routines_.Resume(FramePhase::Routines);

    phase_ = FramePhase::LateUpdate;
    lifecycle_.RunFrameCalls(FramePhase::LateUpdate);
    eachSystem("LateUpdate", [](System& s) { s.LateUpdate(); });

    phase_ = FramePhase::Draw;
    eachSystem("Draw", [](System& s) { s.Draw(); });

    phase_ = FramePhase::EndOfFrame;
    routines_.Resume(FramePhase::EndOfFrame);
    eachSystem("EndOfFrame", [](System& s) { s.EndOfFrame(); });

    phase_ = FramePhase::Destruction;
    runDestruction();

    phase_ = FramePhase::SceneLoad;
    // Comes after destruction, so objects queued during the frame have had their calls and are
    // gone before a scene is replaced.
    performPendingLoads();

    phase_ = FramePhase::Idle;
}

void World::runFixedSteps(float dt) {
    fixedAccumulator_ += dt;
    const double step = time_.fixedDeltaTime;
    // A 0.05 s frame runs two steps and keeps 0.01 s, so the next such frame runs three. The tiny
    // allowance stops rounding in the sum from delaying a step by a frame.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        ++time_.fixedStepCount;
        time_.fixedTime += step;
        // While this is set, Time::deltaTime() returns the fixed step, so code shared by Update
        // and FixedUpdate reads the right length in both.
        time_.inFixedStep = true;
        routines_.SetInFixedUpdates(true);
        lifecycle_.RunFrameCalls(FramePhase::FixedStep);
        routines_.SetInFixedUpdates(false);
        eachSystem("FixedStep", [&](System& s) { s.FixedStep(time_.fixedDeltaTime); });
        time_.inFixedStep = false;
        routines_.Resume(FramePhase::FixedStep);
    }
    // A step taken within the allowance can leave the accumulator slightly below zero.
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
}

// ---------------------------------------------------------------- destruction

void World::runDestruction() {
    // Destroy calls may ask for more destruction; the loop handles those requests in the same
    // frame.
    while (!destroyQueue_.empty() || lifecycle_.HasDestroyRequests()) {
        for (ObjectId id : lifecycle_.TakeDestroyRequests())
            if (auto* c = static_cast<Component*>(Object::Resolve(id))) destroyComponentNow(c);
        // Taken out before any call runs, because calls may push to destroyQueue_ while this batch
        // is being walked. What they add waits for the next round.
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<ObjectId> doomed;
        for (ObjectId id : objs) {
            auto* g = static_cast<GameObject*>(Object::Resolve(id));
            if (!g || g->freeing_) continue;
            // The root is asked for again on each pass, and the handle reads null if the object
            // has gone by then.
            Handle<GameObject> h(g);
            auto got = runDestroyCalls(
                [&] { return h ? std::vector<GameObject*>{h.Get()} : std::vector<GameObject*>{}; }, true);
            doomed.insert(doomed.end(), got.begin(), got.end());
        }
        // A later object's calls may have added a component, or moved a live object, under one
        // whose calls were already over: those get theirs now, before anything is freed.
        if (objs.size() > 1) {
            auto late = runDestroyCalls([] { return std::vector<GameObject*>{}; }, true, doomed);
            doomed.insert(doomed.end(), late.begin(), late.end());
        }
        // Freed only once the whole batch has had its calls, so objects destroyed together can
        // still reach one another in them.
        freeAll(doomed);
    }
    routines_.Compact();
}

// Lists parents before children, siblings in order: A with children B and C, where B holds D,
// gives A, B, D, C. Children are pushed in reverse because the stack hands back the last one
// first. An explicit stack keeps deep trees off the call stack.
std::vector<ObjectId> World::subtreeIds(GameObject* root) {
    std::vector<ObjectId> ids;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        ids.push_back(g->Id());
        const auto& kids = g->transform()->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it)
            stack.push_back((*it)->gameObject());
    }
    return ids;
}

// Repeats until a pass finds no component still owed its calls, then returns the ids gathered over
// all passes. Nothing is freed here; that is left to the caller.
std::vector<ObjectId> World::runDestroyCalls(const std::function<std::vector<GameObject*>()>& roots,
                                             bool markObjects, const std::vector<ObjectId>& dead) {
    // Every disable call first, then every destroy call, over a snapshot of the components; the
    // hierarchy stays whole meanwhile. What those calls add (a component, a child under a dying
    // parent, a new root of a scene being torn down) gets its own pair in the next pass.
    struct Entry {
        Component* component;
        ObjectId id;
    };
    std::vector<ObjectId> all;
    std::unordered_set<uint32_t> seen;
    std::vector<Entry> comps;
    for (int pass = 0; pass < 16; ++pass) {
        comps.clear();
        // The trees asked for, and whatever hangs under an object already dying: a live object
        // moved under one by these calls dies with it, with its calls, instead of being freed
        // without them.
        std::vector<GameObject*> tops = roots();
        for (const std::vector<ObjectId>* ids : {&dead, const_cast<const std::vector<ObjectId>*>(&all)})
            for (ObjectId id : *ids)
                if (auto* g = static_cast<GameObject*>(Object::Resolve(id)); g && !g->freeing_) {
                    GameObject* parent = g->parentObject();
                    // An object with a dying parent is left to the walk from that parent. One that
                    // moved to a live parent, or to none, is walked as a top of its own.
                    if (!parent || !parent->dying_) tops.push_back(g);
                }
        std::unordered_set<uint32_t> walked;
        for (GameObject* top : tops)
            for (ObjectId id : subtreeIds(top)) {
                // Trees can overlap, since a requested root is also in the gathered ids from the
                // second pass on; this keeps each object to one visit a pass.
                if (!walked.insert(id.index).second) continue;
                auto* g = static_cast<GameObject*>(Object::Resolve(id));
                // Unlike walked, seen lasts across passes: the result has no repeats, yet known
                // objects are visited again to find components added to them since.
                if (seen.insert(id.index).second) all.push_back(id);
                g->dying_ = true;
                // From here on, World::Destroy on this object returns at once instead of queuing
                // it again.
                if (markObjects) g->destroyMarked_ = true;
                for (auto& c : g->components())
                    if (!lifecycle_.CallsOver(c.get())) comps.push_back({c.get(), c->Id()});
            }
        if (comps.empty()) return all;
        // An earlier call in the loop may have freed this component, so its id is checked before
        // the pointer is used.
        for (auto& e : comps)
            if (Object::Resolve(e.id) == e.component) lifecycle_.Disable(e.component);
        for (auto& e : comps)
            if (Object::Resolve(e.id) == e.component) lifecycle_.Destroy(e.component);
    }
    Log::Error("Destroy calls kept making objects; the rest are freed without their calls");
    return all;
}

void World::freeAll(const std::vector<ObjectId>& ids) {
    // Out of their parents' child lists and the scenes' root lists in one pass each, then freed:
    // O(N) however many die together. An object that moved away in its own calls goes too.
    std::vector<GameObject*> dying;
    dying.reserve(ids.size());
    for (ObjectId id : ids)
        if (auto* g = static_cast<GameObject*>(Object::Resolve(id)); g && !g->freeing_) {
            // Set on the whole group before any list is edited, as the sweeps below test it. It
            // also drops repeated ids.
            g->freeing_ = true;
            dying.push_back(g);
        }
    std::unordered_set<Transform*> parents;
    bool roots = false;
    for (GameObject* g : dying) {
        Transform* p = g->transform_->parent_;
        if (!p)
            roots = true;
        else if (!p->gameObject()->freeing_)
            parents.insert(p);
    }
    // Only surviving parents need their lists closed up, each once: if B and D of A's children B,
    // C, D die, a single sweep leaves C. Dying parents keep their lists, which freeObject follows.
    for (Transform* p : parents)
        std::erase_if(p->children_, [](Transform* t) { return t->gameObject()->freeing_; });
    if (roots)
        for (Scene* s : {activeScene_.get(), persistentScene_.get()})
            if (s) std::erase_if(s->roots_, [](GameObject* g) { return g->freeing_; });
    std::vector<GameObject*> tops; // the rest go with their parent
    for (GameObject* g : dying) {
        Transform* p = g->transform_->parent_;
        // A dying child of a dying parent is freed by freeObject's recursion; listing it here as
        // well would free it twice.
        if (!p || !p->gameObject()->freeing_) tops.push_back(g);
    }
    for (GameObject* g : tops) {
        g->transform_->parent_ = nullptr;
        freeObject(g);
    }
}

void World::destroyComponentNow(Component* c) {
    // Both calls run while the component is still in its object's list, so they can find it and
    // its siblings there.
    lifecycle_.Disable(c);
    lifecycle_.Destroy(c);
    GameObject* g = c->gameObject();
    auto& list = g->components_;
    // Looked up only after the calls, which may have added components and so invalidated an
    // earlier iterator.
    auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
    if (it == list.end()) return;
    // The lifecycle must let go of the pointer first, because the erase deletes the component.
    lifecycle_.Forget(c);
    list.erase(it);
}

void World::freeObject(GameObject* object) {
    // The children are moved out and freed before their parent, so the recursion never walks a
    // list that is changing.
    auto kids = std::move(object->transform_->children_);
    object->transform_->children_.clear();
    for (Transform* k : kids)
        freeObject(k->gameObject());
    for (auto& c : object->components_)
        lifecycle_.Forget(c.get());
    // Deletes the object together with its components, so neither may be touched after this line.
    objects_.erase(object);
}

void Destroy(GameObject* object) {
    // Goes to the object's own world rather than the current one, so it works with several worlds
    // alive. Null is ignored.
    if (object) object->world().Destroy(object);
}
void Destroy(Component* component) {
    // A component that is not on an object is ignored, as it has no world to ask.
    if (component && component->gameObject()) component->world().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->world().DontDestroyOnLoad(object);
}

} // namespace engine
