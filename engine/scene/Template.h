#pragma once
// A template (an authored prefab) is a named builder that makes an object tree under a parent.
// Instantiating one builds it inside a build scope, so every creation call of the tree runs
// after the whole tree and its fields are in place.
#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct Template {
    std::string name;
    std::function<GameObject*(Transform* parent)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the template under `parent` (null: the active scene's root) and returns its root.
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
// The same, with the root placed (in world space) before any creation call of the tree runs, so
// its components wake up where they belong (a navigation agent joins the mesh there).
GameObject* Instantiate(const Template& tmpl, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

} // namespace engine
