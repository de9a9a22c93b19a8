/*
 * Stores only local poses and works out world values by going up the parents on each call; the
 * world matrix alone is cached, keyed by version(). World-space setters convert into the parent's
 * space, store the local value and call touch(), which is what makes caches and mirroring systems
 * notice. SetParent keeps child lists, scene roots, scene membership and activity in step, and
 * sends its notifications last.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace engine {

namespace {
// Numbers are taken with a pre-increment, so the first is 1 and none equals the initial
// cachedVersion_ of 0. A new transform therefore computes its matrix on first use.
uint64_t& changeCounter() {
    static uint64_t counter = 0;
    return counter;
}
} // namespace

Transform::Transform() : localVersion_(++changeCounter()) {}

void Transform::touch() {
    localVersion_ = ++changeCounter();
}

uint64_t Transform::version() const {
    uint64_t v = localVersion_;
    // The maximum is enough because each new number exceeds all earlier ones: with 5 here and 9 on
    // the parent the result is 9, and a grandparent's next write brings at least 10.
    for (const Transform* p = parent_; p; p = p->parent_)
        v = std::max(v, p->localVersion_);
    return v;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    const uint64_t v = version();
    if (cachedVersion_ != v) {
        Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
        // The parent's call refreshes its own cache first, so a stale chain is rebuilt from the
        // top down. The returned reference is to the cache itself and its contents change with a
        // later rebuild.
        cachedLocalToWorld_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        cachedVersion_ = v;
    }
    return cachedLocalToWorld_;
}

void Transform::notifyParentChanged() {
    // Snapshots: a call may change the hierarchy or add components.
    std::vector<Handle<Component>> targets;
    gameObject()->visit(true, [&](const GameObject* g) {
        for (auto& c : g->components())
            targets.emplace_back(c.get());
        return true;
    });
    // The handle is resolved right before each call, so a component that an earlier callback
    // destroyed is skipped.
    for (auto& h : targets)
        if (Component* c = h.Get())
            GuardedCall(c, "OnTransformParentChanged", [&] { c->OnTransformParentChanged(); });
}

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    touch();
}

Quaternion Transform::rotation() const {
    return parent_ ? (parent_->rotation() * localRotation_).Normalized() : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    // Solves parent * local = q. Under a parent turned 90 degrees about y, asking for a world turn
    // of 90 degrees about y stores the identity.
    localRotation_ = parent_ ? (Quaternion::Inverse(parent_->rotation()) * q).Normalized() : q.Normalized();
    touch();
}

Vector3 Transform::lossyScale() const {
    // Scales multiply axis by axis and rotation is ignored: (2,1,1) over (3,1,1) gives (6,1,1)
    // even when the child is turned.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // The order is scale, rotate, translate. With scale 2, no rotation and position (1,0,0), the
    // point (3,0,0) becomes (7,0,0) in the parent's space.
    Vector3 p = localRotation_ * Vector3::Scale(localScale_, local) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

void Transform::TransformPoints(Vector3* points, int count) const {
    // Each outer pass lifts the whole array, in place, from the space of t to that of its parent.
    for (const Transform* t = this; t; t = t->parent_)
        for (int i = 0; i < count; ++i)
            points[i] = t->localRotation_ * Vector3::Scale(t->localScale_, points[i]) + t->localPosition_;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint from the outermost parent inward, with the steps reversed: x = 7 less
    // position 1 is 6, and divided by scale 2 is 3.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    // An axis scaled to zero has no inverse; its coordinate becomes 0 instead of infinity or NaN.
    auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 0.f : 1.f / v; };
    return {p.x * safe(localScale_.x), p.y * safe(localScale_.y), p.z * safe(localScale_.z)};
}

void Transform::LookAt(Vector3 target, Vector3 up) {
    Vector3 d = target - position();
    // The limit is on the squared length, so a target within about 1e-6 units gives no usable
    // direction and the rotation stays.
    if (d.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(d, up));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " +
                   std::to_string(childCount()) + " under '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = nullptr;
    if (parent_) {
        list = &parent_->children_;
        auto it = std::find(list->begin(), list->end(), this);
        return it == list->end() ? 0 : static_cast<int>(it - list->begin());
    }
    // A root has no parent list, so its place is looked up among the scene's roots.
    if (auto* scene = gameObject()->scene()) {
        auto& roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), gameObject());
        return it == roots.end() ? 0 : static_cast<int>(it - roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the removal, when the list is one shorter: moving a to index 2 in [a, b, c]
    // leaves [b, c], and the insert gives [b, c, a].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount() - 1);
}

bool Transform::IsChildOf(const Transform* other) const {
    // The walk starts at this transform, so it counts as its own child. SetParent relies on that
    // to refuse an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" equals "a/b", and an empty path returns this
        // transform. Among children of the same name the first wins, with no second try if the
        // rest of the path fails there.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cur->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Cannot make '" + name() + "' a child of its own descendant");
        return;
    }
    // The world pose must be read while the old parent is still linked, since it is computed
    // through it.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    GameObject* go = gameObject();
    World& world = go->world();
    if (parent_) {
        auto& list = parent_->children_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    } else {
        world.RemoveRoot(go);
    }
    parent_ = newParent;
    // A new number is needed even if the local pose stays as it is: with 5 here, 4 on the old
    // parent and 3 on the new one, version() would remain 5 and the old matrix would be kept.
    touch();
    if (newParent) {
        newParent->children_.push_back(this);
        go->scene_ = newParent->gameObject()->scene_;
        // Descendants follow into the parent's scene.
        go->visit(true, [&](const GameObject* g) {
            const_cast<GameObject*>(g)->scene_ = go->scene_;
            return true;
        });
    } else {
        // A detached object stays in the scene it had; without one it joins the scene used for new
        // objects.
        world.AddRoot(go, go->scene_ ? go->scene_ : world.SceneForNewObject());
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
        // Reverses lossyScale: world scale 6 under a parent of 2 gives 3, and a parent axis near
        // zero leaves the world value undivided. No touch() follows, as SetRotation has just taken
        // a number and nothing reads the version in between.
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    go->SetActive(go->activeSelf()); // re-evaluates activity under the new parent
    notifyParentChanged();
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs a copy.
    auto copy = children_;
    for (Transform* c : copy)
        c->SetParent(nullptr);
}

} // namespace engine
