#include "content/characters/FisherTemplate.h"

#include "Scripts/Lumbo/Fisher.h"
#include "Scripts/Lumbo/FisherRequestFoodController.h"
#include "Scripts/UI/Billboard.h"
#include "content/scenes/MapPieces.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <map>
#include <string>

namespace content {

using namespace engine;
using P = PrimitiveType;

namespace {

// A quad that faces the way its Billboard parent looks (the primitive faces -z), mirrored
// upside down so that a picture, stored top row first, stands upright.
GameObject* facingQuad(const std::string& name, Transform* parent, Vector3 position, Vector3 scale,
                       Color color) {
    return Piece(P::Quad, name, parent, position, {scale.x, -scale.y, scale.z}, color, Nav::None, false,
                 {0, 180, 0});
}

GameObject* rod(Transform* holder) {
    // Held up and forward out of the fist; the line hangs from the tip.
    GameObject* r = Group("FishRod", holder, {0, -0.05f, 0}, {-35, 0, 0});
    Transform* t = r->transform();
    Piece(P::Cylinder, "Pole", t, {0, 0, 1.1f}, {0.035f, 1.1f, 0.035f}, palette::DarkWood, Nav::None, false,
          {90, 0, 0});
    Piece(P::Cylinder, "Reel", t, {0, -0.06f, 0.25f}, {0.08f, 0.03f, 0.08f}, Color{0.2f, 0.2f, 0.22f, 1},
          Nav::None, false, {0, 0, 90});
    Group("RodRoot", t, {0, 0, 0.25f});
    Group("RodTip", t, {0, 0, 2.2f});
    auto* line = Group("Rope", t)->AddComponent<LineRenderer>();
    line->width = 0.015f;
    line->color = Color{0.95f, 0.95f, 0.95f, 1};
    // The float: red over white so it shows on the water; no collider, its floor is kept by code.
    GameObject* f = Piece(P::Sphere, "Float", t, {0, 0, 2.2f}, {0.12f, 0.12f, 0.12f},
                          Color{0.9f, 0.12f, 0.1f, 1}, Nav::None, false);
    Piece(P::Sphere, "Band", f->transform(), {0, -0.3f, 0}, {1.02f, 0.5f, 1.02f}, palette::White, Nav::None,
          false);
    auto* body = f->AddComponent<Rigidbody>();
    body->isKinematic = true;
    body->mass = 0.05f;
    body->drag = 0.3f;
    return r;
}

Template requestTemplate() {
    return {"RequestFood", [](Transform* parent) {
                GameObject* g = GameObject::Create("RequestFood", parent);
                // Behind the seated fisher, on the path side: a player standing there is nearer
                // to it than to the pond the fisher faces, so "Layani" is the offer shown.
                auto* c = g->AddComponent<SphereCollider>();
                c->isTrigger = true;
                c->radius = 1.8f;
                c->center = {0, 1.f, -0.6f};
                g->AddComponent<FisherRequestFoodController>();
                return g;
            }};
}

// 5 x 7 letters of the label words.
const std::map<char, const char*>& glyphs() {
    // Each letter is 7 rows of 5, top row first.
    static const std::map<char, const char*> g{
        {'A', ".###.#...##...#######...##...##...#"}, {'C', ".###.#...##....#....#....#...#.###."},
        {'G', ".###.#...##....#.####...##...#.###."}, {'I', ".###...#....#....#....#....#...###."},
        {'J', "..###...#....#....#....#.#..#..##.."}, {'L', "#....#....#....#....#....#....#####"},
        {'M', "#...###.###.#.##.#.##...##...##...#"}, {'N', "#...###..##.#.##..###...##...##...#"},
        {'P', "####.#...##...#####.#....#....#...."}, {'R', "####.#...##...#####.#.#..#..#.#...#"},
        {'T', "#####..#....#....#....#....#....#.."},
    };
    return g;
}

constexpr int LabelLetters = 7, Pixel = 4;

Image labelPicture(const std::string& word, Rgba8 back) {
    const int cols = LabelLetters * 6 + 3, rows = 11;
    Image img(cols * Pixel, rows * Pixel, back);
    const Rgba8 edge{static_cast<uint8_t>(back.r / 2), static_cast<uint8_t>(back.g / 2),
                     static_cast<uint8_t>(back.b / 2), 255};
    auto cell = [&](int cx, int cy, Rgba8 c) {
        for (int y = 0; y < Pixel; ++y)
            for (int x = 0; x < Pixel; ++x)
                img.Set(cx * Pixel + x, cy * Pixel + y, c);
    };
    for (int x = 0; x < cols; ++x) {
        cell(x, 0, edge);
        cell(x, rows - 1, edge);
    }
    for (int y = 0; y < rows; ++y) {
        cell(0, y, edge);
        cell(cols - 1, y, edge);
    }
    const int left = 2 + (LabelLetters - static_cast<int>(word.size())) * 3;
    for (size_t i = 0; i < word.size(); ++i) {
        auto it = glyphs().find(word[i]);
        if (it == glyphs().end()) continue;
        const std::string bits = it->second;
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (bits.size() == 35 && bits[static_cast<size_t>(y * 5 + x)] == '#')
                    cell(left + static_cast<int>(i) * 6 + x, 2 + y, {255, 255, 255, 255});
    }
    return img;
}

} // namespace

void RegisterFisherLabelPictures() {
    // One colour per state, so the crowd reads at a glance: waiting, walking, fishing, hungry.
    // Each dark enough under the white letters to read against the sky.
    const std::map<std::string, Rgba8> colours{{"ANTRI", {160, 100, 0, 255}},
                                               {"JALAN", {40, 110, 190, 255}},
                                               {"MANCING", {40, 140, 60, 255}},
                                               {"LAPAR", {210, 80, 30, 255}}};
    for (const std::string& word : Fisher::StateLabelWords()) {
        auto it = colours.find(word);
        TextureLibrary::Register(
            "Label_" + word, labelPicture(word, it != colours.end() ? it->second : Rgba8{90, 90, 90, 255}));
    }
}

Template FoodBubbleTemplate() {
    return {"FoodBubble", [](Transform* parent) {
                GameObject* g = Group("FoodBubble", parent, {0, 0.75f, 0});
                g->AddComponent<Billboard>();
                Transform* t = g->transform();
                facingQuad("Icon", t, {0, 0, 0.02f}, {0.42f, 0.42f, 1}, palette::White);
                facingQuad("Back", t, {0, 0, 0}, {0.6f, 0.6f, 1}, palette::White);
                facingQuad("Tail", t, {0, -0.33f, 0}, {0.14f, 0.14f, 1}, palette::White);
                return g;
            }};
}

Template FishCatchFXTemplate() {
    return {"FishCatchFX", [](Transform* parent) {
                GameObject* g = GameObject::Create("FishCatchFX", parent);
                auto* ps = g->AddComponent<ParticleSystem>();
                ps->looping = false;
                ps->duration = 0.4f;
                ps->emissionRate = 0.f;
                ps->bursts = {{0.f, 24}};
                ps->startLifetime = 0.9f;
                ps->startSpeed = 3.f;
                ps->startSize = 0.12f;
                ps->gravityModifier = 0.8f;
                ps->shape = ParticleShape::Sphere;
                ps->shapeRadius = 0.3f;
                ps->startColor = Color{0.75f, 0.9f, 1.f, 1};
                ps->simulationSpace = ParticleSimulationSpace::World;
                g->transform()->SetLocalPosition({0, 1.2f, 0});
                return g;
            }};
}

Template FisherTemplate() {
    return {"Fisher", [](Transform* parent) {
                GameObject* g = GameObject::Create("Fisher", parent);
                auto* agent = g->AddComponent<NavMeshAgent>();
                agent->speed = 2.f;
                agent->radius = 0.3f;
                agent->stoppingDistance = 0.2f;
                auto* f = g->AddComponent<Fisher>();
                Transform* holder = Group("RodHolder", g->transform(), {0.3f, 1.f, 0.2f})->transform();
                GameObject* r = rod(holder);
                Transform* rt = r->transform();
                r->SetActive(false);
                FisherState_Fishing& s = f->FishingState;
                s.FishRod = r;
                s.FishingRodRoot = rt->Find("RodRoot");
                s.FishingRodTip = rt->Find("RodTip");
                s.FishingRope = rt->Find("Rope")->gameObject()->GetComponent<LineRenderer>();
                s.FishingFloat = rt->Find("Float")->gameObject()->GetComponent<Rigidbody>();
                s.RequestController = requestTemplate();
                s.FishCatchFX = FishCatchFXTemplate();
                GameObject* label =
                    facingQuad("StateLabel", g->transform(), {0, 2.7f, 0}, {1.8f, 0.44f, 1}, palette::White);
                // The billboard turns the label's holder; the quad inside faces its forward. Sized
                // to read from 20 m: its 5 x 7 letters are then about 9 px tall in a 720 px view.
                GameObject* holderLabel = Group("StateLabelHolder", g->transform(), {0, 2.7f, 0});
                holderLabel->AddComponent<Billboard>();
                label->transform()->SetParent(holderLabel->transform(), false);
                label->transform()->SetLocalPosition({0, 0, 0});
                f->StateLabel = label;
                return g;
            }};
}

} // namespace content
