#include "content/data/ItemModels.h"

#include "content/characters/PlayerOutfits.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <map>

namespace content {

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vector3;

struct Piece {
    PrimitiveType shape;
    Vector3 position;
    Vector3 scale;
    Color color;
};

// A named part of a model, built as its own child (code that places parts finds it by index).
struct Part {
    std::string name;
    Vector3 position;
    Vector3 euler;
    std::vector<Piece> pieces;
};

struct Model {
    Model(std::vector<Piece> loose, std::vector<Part> children = {})
        : pieces(std::move(loose)), parts(std::move(children)) {}
    std::vector<Piece> pieces;
    std::vector<Part> parts; // children after the loose pieces
};

// A fish: body and tail, in the kind's colours.
Model fish(Color body, Color tail, float size = 1) {
    return {{{PrimitiveType::Sphere, {0, 0, 0}, {0.3f * size, 0.22f * size, 0.7f * size}, body},
             {PrimitiveType::Cube, {0, 0, -0.42f * size}, {0.04f * size, 0.2f * size, 0.18f * size}, tail}}};
}
// A pond border piece, authored for the back-right quarter of a 4 m cell with its origin at
// the cell centre 1.95 m below the ground: a wall on the right edge (side), or on the back and
// right edges (corner), rising 0.35 m above the ground, with a lighter coping on top.
Model border(Color c, bool corner) {
    const float h = 2.3f;
    Color top{std::min(1.f, c.r + 0.15f), std::min(1.f, c.g + 0.15f), std::min(1.f, c.b + 0.15f), 1};
    Model m{{{PrimitiveType::Cube, {1.85f, h / 2, -1}, {0.3f, h, 2}, c},
             {PrimitiveType::Cube, {1.85f, h + 0.04f, -1}, {0.4f, 0.08f, 2}, top}}};
    if (corner) {
        m.pieces.push_back({PrimitiveType::Cube, {1, h / 2, -1.85f}, {2, h, 0.3f}, c});
        m.pieces.push_back({PrimitiveType::Cube, {1, h + 0.04f, -1.85f}, {2, 0.08f, 0.4f}, top});
    }
    return m;
}
Model chair(Color c) {
    return {{{PrimitiveType::Cube, {0, 0.4f, 0}, {0.5f, 0.08f, 0.5f}, c},
             {PrimitiveType::Cube, {0, 0.7f, -0.22f}, {0.5f, 0.6f, 0.06f}, c},
             {PrimitiveType::Cube, {0, 0.2f, 0}, {0.08f, 0.4f, 0.08f}, c}}};
}
Model roof(Color c) {
    return {{{PrimitiveType::Cube, {0, 2.2f, 0}, {1.4f, 0.1f, 1.4f}, c},
             {PrimitiveType::Cylinder, {0, 1.1f, 0}, {0.08f, 1.1f, 0.08f}, Color(0.45f, 0.3f, 0.15f, 1)}}};
}
// The gate over the way in: child 0 the frame (two posts, the beam and a sign board), child 1
// a short rail towards the booth (from its origin along +x), child 2 the gate leaf hinged at
// its origin (along +x when shut). The booth places the rail beside the frame and swings the
// leaf open; as authored, the rail sits in the frame and the leaf is shut.
Model gate(Color post, Color beam, Color sign, float thickness) {
    const float t = thickness;
    Part frame{
        "Frame",
        {0, 0, 0},
        {0, 0, 0},
        {{PrimitiveType::Cube, {-1.9f, 1.4f, 0}, {t, 2.8f, t}, post},
         {PrimitiveType::Cube, {1.9f, 1.4f, 0}, {t, 2.8f, t}, post},
         {PrimitiveType::Cube, {0, 2.9f, 0}, {4.4f, t + 0.05f, t + 0.05f}, beam},
         {PrimitiveType::Cube, {0, 3.35f, 0}, {2.4f, 0.55f, 0.1f}, sign},
         {PrimitiveType::Cube, {0, 3.35f, -0.06f}, {2.0f, 0.15f, 0.03f}, Color(0.96f, 0.96f, 0.94f, 1)}}};
    Part rail{"Rail",
              {0, 0, 0},
              {0, 0, 0},
              {{PrimitiveType::Cube, {0.6f, 0.45f, 0}, {1.2f, 0.08f, 0.08f}, beam},
               {PrimitiveType::Cube, {0.6f, 0.85f, 0}, {1.2f, 0.08f, 0.08f}, beam},
               {PrimitiveType::Cube, {1.2f, 0.5f, 0}, {0.12f, 1.0f, 0.12f}, post}}};
    Part leaf{"Leaf",
              {-1.75f, 0, 0},
              {0, 0, 0},
              {{PrimitiveType::Cube, {0.85f, 0.3f, 0}, {1.7f, 0.08f, 0.06f}, beam},
               {PrimitiveType::Cube, {0.85f, 1.1f, 0}, {1.7f, 0.08f, 0.06f}, beam},
               {PrimitiveType::Cube, {0.05f, 0.7f, 0}, {0.08f, 0.9f, 0.06f}, beam},
               {PrimitiveType::Cube, {0.85f, 0.7f, 0}, {0.06f, 0.8f, 0.05f}, beam},
               {PrimitiveType::Cube, {1.65f, 0.7f, 0}, {0.08f, 0.9f, 0.06f}, beam}}};
    return {{}, {frame, rail, leaf}};
}
// The ticket booth: a kiosk open at its counter window (facing -z), so the cashier inside
// shows; a roof, a sign with a band, a price board below the counter and a floor inside.
Model booth(Color walls, Color roof, Color sign) {
    const Color white(0.96f, 0.96f, 0.94f, 1), floor(0.45f, 0.42f, 0.38f, 1);
    return {{{PrimitiveType::Cube, {0, 1.2f, 0.95f}, {2.4f, 2.4f, 0.1f}, walls},
             {PrimitiveType::Cube, {-1.15f, 1.2f, 0}, {0.1f, 2.4f, 2.0f}, walls},
             {PrimitiveType::Cube, {1.15f, 1.2f, 0}, {0.1f, 2.4f, 2.0f}, walls},
             {PrimitiveType::Cube, {0, 0.5f, -0.95f}, {2.4f, 1.0f, 0.1f}, walls},
             {PrimitiveType::Cube, {0, 2.3f, -0.95f}, {2.4f, 0.2f, 0.1f}, walls},
             {PrimitiveType::Cube, {-0.95f, 1.6f, -0.95f}, {0.5f, 1.2f, 0.1f}, walls},
             {PrimitiveType::Cube, {0.95f, 1.6f, -0.95f}, {0.5f, 1.2f, 0.1f}, walls},
             {PrimitiveType::Cube, {0, 0.05f, 0}, {2.2f, 0.1f, 1.8f}, floor},
             {PrimitiveType::Cube, {0, 1.04f, -1.1f}, {1.8f, 0.08f, 0.35f}, white},
             {PrimitiveType::Cube, {0, 2.5f, -0.1f}, {3.0f, 0.2f, 2.7f}, roof},
             {PrimitiveType::Cube, {0, 2.95f, -0.9f}, {2.2f, 0.6f, 0.08f}, sign},
             {PrimitiveType::Cube, {0, 2.95f, -0.95f}, {2.2f, 0.18f, 0.04f}, roof},
             {PrimitiveType::Cube, {0.7f, 0.55f, -1.02f}, {0.6f, 0.5f, 0.03f}, white},
             {PrimitiveType::Cube, {0.7f, 0.62f, -1.04f}, {0.45f, 0.06f, 0.02f}, roof},
             {PrimitiveType::Cube, {0.7f, 0.48f, -1.04f}, {0.45f, 0.06f, 0.02f}, roof}},
            {}};
}
Model building(Color walls, Color top, float width) {
    return {{{PrimitiveType::Cube, {0, 1, 0}, {width, 2, 2}, walls},
             {PrimitiveType::Cube, {0, 2.15f, 0}, {width + 0.4f, 0.3f, 2.4f}, top}}};
}
// A fry tank's tarpaulin: an open 5 m basin of that colour on a wooden rim, with water in it.
Model tarp(Color c) {
    const float s = 5.f, h = 0.8f;
    const Color water(0.18f, 0.45f, 0.62f, 1), wood(0.58f, 0.40f, 0.23f, 1);
    return {{{PrimitiveType::Cube, {0, 0.03f, 0}, {s, 0.06f, s}, c},
             {PrimitiveType::Cube, {0, h - 0.3f, 0}, {s - 0.2f, 0.05f, s - 0.2f}, water},
             {PrimitiveType::Cube, {-s / 2, h / 2, 0}, {0.15f, h, s}, c},
             {PrimitiveType::Cube, {s / 2, h / 2, 0}, {0.15f, h, s}, c},
             {PrimitiveType::Cube, {0, h / 2, -s / 2}, {s, h, 0.15f}, c},
             {PrimitiveType::Cube, {0, h / 2, s / 2}, {s, h, 0.15f}, c},
             {PrimitiveType::Cube, {-s / 2, h + 0.04f, 0}, {0.25f, 0.08f, s + 0.2f}, wood},
             {PrimitiveType::Cube, {s / 2, h + 0.04f, 0}, {0.25f, 0.08f, s + 0.2f}, wood},
             {PrimitiveType::Cube, {0, h + 0.04f, -s / 2}, {s + 0.2f, 0.08f, 0.25f}, wood},
             {PrimitiveType::Cube, {0, h + 0.04f, s / 2}, {s + 0.2f, 0.08f, 0.25f}, wood}}};
}
Model bike(Color c) {
    return {{{PrimitiveType::Cube, {0, 0.6f, 0}, {0.3f, 0.4f, 1.5f}, c},
             {PrimitiveType::Cylinder, {0, 0.3f, 0.6f}, {0.6f, 0.05f, 0.6f}, Color(0.1f, 0.1f, 0.1f, 1)},
             {PrimitiveType::Cylinder, {0, 0.3f, -0.6f}, {0.6f, 0.05f, 0.6f}, Color(0.1f, 0.1f, 0.1f, 1)}}};
}
// A wooden rowing boat: child 0 the bench, child 1 the hull (a unit box scaled, which the boat
// fits its collider to), then the gunwales, the bow, the stern board and a stripe.
Model boat(Color hull, Color trim) {
    const Color wood(0.5f, 0.34f, 0.18f, 1);
    return {{{PrimitiveType::Cube, {0, 0.48f, -0.2f}, {1.1f, 0.08f, 0.35f}, wood},
             {PrimitiveType::Cube, {0, 0.2f, 0}, {1.2f, 0.4f, 3}, hull},
             {PrimitiveType::Cube, {-0.6f, 0.45f, 0}, {0.08f, 0.12f, 3}, trim},
             {PrimitiveType::Cube, {0.6f, 0.45f, 0}, {0.08f, 0.12f, 3}, trim},
             {PrimitiveType::Cube, {0, 0.3f, 1.7f}, {0.8f, 0.35f, 0.5f}, hull},
             {PrimitiveType::Cube, {0, 0.45f, 1.95f}, {0.3f, 0.12f, 0.3f}, trim},
             {PrimitiveType::Cube, {0, 0.42f, -1.5f}, {1.2f, 0.16f, 0.08f}, trim},
             {PrimitiveType::Cube, {0, 0.28f, 0}, {1.22f, 0.06f, 3.02f}, trim}}};
}

const std::map<std::string, Model>& models() {
    static const std::map<std::string, Model> all = {
        {"Model_IkanLele", fish({0.35f, 0.3f, 0.25f, 1}, {0.25f, 0.2f, 0.15f, 1})},
        {"Model_IkanNila", fish({0.55f, 0.6f, 0.6f, 1}, {0.75f, 0.35f, 0.35f, 1})},
        {"Model_IkanMujair", fish({0.4f, 0.45f, 0.35f, 1}, {0.3f, 0.35f, 0.25f, 1})},
        {"Model_IkanMas", fish({0.95f, 0.65f, 0.15f, 1}, {0.95f, 0.5f, 0.1f, 1})},
        {"Model_IkanGurame", fish({0.6f, 0.55f, 0.45f, 1}, {0.45f, 0.4f, 0.3f, 1}, 1.2f)},
        {"Model_IkanPatin", fish({0.7f, 0.72f, 0.78f, 1}, {0.5f, 0.52f, 0.6f, 1}, 1.1f)},
        {"Model_IkanArwana", fish({0.85f, 0.25f, 0.2f, 1}, {0.95f, 0.75f, 0.2f, 1}, 1.3f)},
        {"Model_IkanKoi", fish({0.98f, 0.96f, 0.92f, 1}, {0.9f, 0.3f, 0.15f, 1})},
        {"Model_BibitIkan", fish({0.6f, 0.6f, 0.55f, 1}, {0.5f, 0.5f, 0.45f, 1}, 0.4f)},
        {"Model_TepiKolam_Sudut_Biasa", border({0.6f, 0.6f, 0.58f, 1}, true)},
        {"Model_TepiKolam_Sisi_Biasa", border({0.6f, 0.6f, 0.58f, 1}, false)},
        {"Model_TepiKolam_Sudut_Batu", border({0.45f, 0.45f, 0.5f, 1}, true)},
        {"Model_TepiKolam_Sisi_Batu", border({0.45f, 0.45f, 0.5f, 1}, false)},
        {"Model_TepiKolam_Sudut_Kayu", border({0.55f, 0.38f, 0.2f, 1}, true)},
        {"Model_TepiKolam_Sisi_Kayu", border({0.55f, 0.38f, 0.2f, 1}, false)},
        {"Model_Kursi_Default", chair({0.2f, 0.45f, 0.8f, 1})},
        {"Model_Kursi_Kayu", chair({0.55f, 0.38f, 0.2f, 1})},
        {"Model_Atap_Default", roof({0.8f, 0.3f, 0.25f, 1})},
        {"Model_Atap_Jerami", roof({0.85f, 0.75f, 0.4f, 1})},
        {"Model_Gerbang_Default",
         gate({0.38f, 0.25f, 0.15f, 1}, {0.58f, 0.40f, 0.23f, 1}, {0.18f, 0.50f, 0.72f, 1}, 0.3f)},
        {"Model_Gerbang_Bambu",
         gate({0.78f, 0.72f, 0.38f, 1}, {0.66f, 0.6f, 0.3f, 1}, {0.35f, 0.55f, 0.25f, 1}, 0.22f)},
        {"Model_Loket_Default",
         booth({0.18f, 0.50f, 0.72f, 1}, {0.72f, 0.26f, 0.18f, 1}, {0.96f, 0.96f, 0.94f, 1})},
        {"Model_Loket_Kayu",
         booth({0.55f, 0.38f, 0.2f, 1}, {0.35f, 0.25f, 0.12f, 1}, {0.85f, 0.75f, 0.5f, 1})},
        {"Model_Warung_Default", building({0.85f, 0.7f, 0.35f, 1}, {0.2f, 0.5f, 0.3f, 1}, 3)},
        {"Model_Warung_Bambu", building({0.75f, 0.7f, 0.35f, 1}, {0.6f, 0.5f, 0.25f, 1}, 3)},
        {"Model_Terpal_Default", tarp({0.25f, 0.35f, 0.75f, 1})},
        {"Model_Terpal_Biru", tarp({0.1f, 0.55f, 0.85f, 1})},
        {"Model_Motor_Default", bike({0.2f, 0.2f, 0.7f, 1})},
        {"Model_Motor_Bebek", bike({0.85f, 0.2f, 0.2f, 1})},
        {"Model_Motor_Trail", bike({0.2f, 0.7f, 0.25f, 1})},
        {"Model_Perahu_Default", boat({0.6f, 0.42f, 0.22f, 1}, {0.92f, 0.9f, 0.82f, 1})},
        {"Model_Perahu_Nelayan", boat({0.2f, 0.5f, 0.75f, 1}, {0.85f, 0.2f, 0.18f, 1})},
    };
    return all;
}

} // namespace

engine::Template ItemModel(const std::string& name) {
    auto it = models().find(name);
    if (it == models().end()) return PlayerOutfitTemplate(name);
    const Model* model = &it->second;
    return {name, [name, model](engine::Transform* parent) {
                auto* root = engine::GameObject::Create(name);
                if (parent) root->transform()->SetParent(parent, false);
                int i = 0;
                auto build = [&](const Piece& p, engine::Transform* under) {
                    engine::GameObject* g =
                        engine::CreatePrimitive(p.shape, name + "_" + std::to_string(i++), under);
                    g->transform()->SetLocalPosition(p.position);
                    g->transform()->SetLocalScale(p.scale);
                    g->GetComponent<engine::MeshRenderer>()->material().SetColor(p.color);
                };
                for (const Piece& p : model->pieces)
                    build(p, root->transform());
                for (const Part& part : model->parts) {
                    auto* g = engine::GameObject::Create(part.name, root->transform());
                    g->transform()->SetLocalPosition(part.position);
                    g->transform()->SetLocalEulerAngles(part.euler);
                    for (const Piece& p : part.pieces)
                        build(p, g->transform());
                }
                return root;
            }};
}

std::vector<std::string> ItemModelNames() {
    std::vector<std::string> names;
    for (const auto& [name, model] : models())
        names.push_back(name);
    for (const std::string& name : PlayerOutfitNames())
        names.push_back(name);
    return names;
}

} // namespace content
