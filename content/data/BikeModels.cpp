/*
 * Makes bike models out of primitive shapes, from a table that gives each model name its colours
 * and height. BikeModel looks the name up and returns a template; nothing is created until that
 * template runs, when build puts the tree of parts together under the given parent. Parts are
 * addressed by child index, so the order in which build creates its nodes matters.
 */
#include "content/data/BikeModels.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <map>

namespace content {

using namespace engine;

namespace {

struct BikeLook {
    Color paint;
    Color seat;
    float height = 1; // a trail bike stands taller
};

// Built at the first call and then shared. An entry that leaves out the third value keeps height
// 1.
const std::map<std::string, BikeLook>& looks() {
    static const std::map<std::string, BikeLook> all = {
        {"Model_Motor_Default", {{0.2f, 0.2f, 0.7f, 1}, {0.12f, 0.1f, 0.08f, 1}}},
        {"Model_Motor_Default_Fix", {{0.25f, 0.5f, 0.85f, 1}, {0.55f, 0.3f, 0.15f, 1}}},
        {"Model_Motor_Bebek", {{0.85f, 0.2f, 0.2f, 1}, {0.1f, 0.1f, 0.1f, 1}}},
        {"Model_Motor_Trail", {{0.2f, 0.7f, 0.25f, 1}, {0.1f, 0.1f, 0.1f, 1}, 1.15f}},
    };
    return all;
}

const Color Tyre{0.1f, 0.1f, 0.11f, 1}, Metal{0.72f, 0.72f, 0.75f, 1}, Lamp{1, 0.95f, 0.7f, 1};

GameObject* node(const std::string& name, Transform* parent, Vector3 at = {}) {
    auto* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    return g;
}

void piece(PrimitiveType shape, const std::string& name, Transform* parent, Vector3 at, Vector3 scale,
           Color c, Vector3 euler = {}) {
    GameObject* g = CreatePrimitive(shape, name, parent);
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(scale);
    g->transform()->SetLocalEulerAngles(euler);
    g->GetComponent<MeshRenderer>()->material().SetColor(c);
}

// A wheel: tyre and hub in high detail, a plain disc in low.
void wheel(Transform* part) {
    // High comes before Low, so they are children 0 and 1 of the part. The 90 degrees about z lay
    // the cylinders' axis along x, across a bike that runs along z.
    Transform* hi = node("High", part)->transform();
    piece(PrimitiveType::Cylinder, "Tyre", hi, {}, {0.6f, 0.06f, 0.6f}, Tyre, {0, 0, 90});
    piece(PrimitiveType::Cylinder, "Hub", hi, {}, {0.22f, 0.08f, 0.22f}, Metal, {0, 0, 90});
    piece(PrimitiveType::Cube, "Spoke", hi, {}, {0.07f, 0.5f, 0.04f}, Metal);
    Transform* lo = node("Low", part)->transform();
    piece(PrimitiveType::Cylinder, "Disc", lo, {}, {0.6f, 0.06f, 0.6f}, Tyre, {0, 0, 90});
}

GameObject* build(const std::string& name, const BikeLook& look, Transform* parent) {
    GameObject* root = node(name, parent);
    Transform* r = root->transform();
    // Scales the heights at which parts sit, not their sizes: at 1.15 the seat rises from 0.8 to
    // 0.92.
    const float k = look.height;
    Transform* body = node("Body", r)->transform();
    Transform* hi = node("High", body)->transform();
    piece(PrimitiveType::Cube, "Frame", hi, {0, 0.55f * k, 0}, {0.28f, 0.28f, 1.1f}, look.paint);
    piece(PrimitiveType::Cube, "Tank", hi, {0, 0.78f * k, 0.25f}, {0.32f, 0.2f, 0.45f}, look.paint);
    piece(PrimitiveType::Cube, "Seat", hi, {0, 0.8f * k, -0.22f}, {0.3f, 0.1f, 0.6f}, look.seat);
    piece(PrimitiveType::Cube, "Fender", hi, {0, 0.66f * k, -0.62f}, {0.2f, 0.05f, 0.4f}, look.paint);
    piece(PrimitiveType::Cylinder, "Exhaust", hi, {0.2f, 0.35f * k, -0.35f}, {0.08f, 0.35f, 0.08f}, Metal,
          {90, 0, 0});
    piece(PrimitiveType::Cube, "FootRest", hi, {0, 0.32f * k, 0.05f}, {0.6f, 0.04f, 0.1f}, Metal);
    Transform* lo = node("Low", body)->transform();
    piece(PrimitiveType::Cube, "Block", lo, {0, 0.62f * k, 0}, {0.32f, 0.4f, 1.2f}, look.paint);

    Transform* rear = node("RearWheel", r, {0, 0.3f, -0.6f})->transform();
    wheel(rear);

    Transform* bar = node("Handlebar", r, {0, 0.55f * k, 0.55f})->transform();
    Transform* bhi = node("High", bar)->transform();
    piece(PrimitiveType::Cube, "Bar", bhi, {0, 0.48f, 0}, {0.7f, 0.05f, 0.05f}, Metal);
    for (float x : {-0.33f, 0.33f})
        piece(PrimitiveType::Cube, "Grip", bhi, {x, 0.48f, 0}, {0.1f, 0.07f, 0.07f}, Tyre);
    piece(PrimitiveType::Cube, "Fork", bhi, {0, 0.1f, 0.02f}, {0.07f, 0.8f, 0.07f}, Metal);
    piece(PrimitiveType::Sphere, "Headlamp", bhi, {0, 0.3f, 0.1f}, {0.18f, 0.18f, 0.1f}, Lamp);
    Transform* blo = node("Low", bar)->transform();
    piece(PrimitiveType::Cube, "BarBlock", blo, {0, 0.25f, 0}, {0.6f, 0.5f, 0.1f}, Metal);
    // Hangs under the handlebar so that it turns with it. Subtracting the bar's own height keeps
    // the axle 0.3 above the root for any k: at 1.15 the bar is at 0.6325 and the offset is
    // -0.3325. In z, 0.55 + 0.05 gives 0.6, mirroring the rear wheel's -0.6.
    Transform* front = node("FrontWheel", bar, {0, 0.3f - 0.55f * k, 0.05f})->transform();
    wheel(front);
    node("RightHand", bar, {0.3f, 0.5f, 0});
    node("LeftHand", bar, {-0.3f, 0.5f, 0});

    // Just above the seat, whose top is at 0.8 + 0.05 = 0.85 when k is 1.
    node("SeatPoint", r, {0, 0.88f * k, -0.25f});
    return root;
}

} // namespace

Template BikeModel(const std::string& name) {
    auto it = looks().find(name);
    if (it == looks().end()) return {};
    // Copied, so the template's function needs neither the argument nor the table when it runs
    // later.
    const BikeLook look = it->second;
    return {name, [name, look](Transform* parent) { return build(name, look, parent); }};
}

std::vector<std::string> BikeModelNames() {
    std::vector<std::string> names;
    for (const auto& [name, look] : looks())
        names.push_back(name);
    return names;
}

} // namespace content
