// Render data without a window: meshes, materials, cameras, and what a view collects.
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderView.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace engine;

namespace {

using Key = std::tuple<long, long, long>;
// Rounds a position to a ten-thousandth of a unit, so 0.5 becomes 5000. Vertices repeated at one
// place, for flat normals or texture seams, then share a key and count as one corner.
Key key(Vector3 p) {
    return {std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
}

// Volume by the divergence theorem: positive only when every triangle faces outward.
double signedVolume(const Mesh& m) {
    // Each triangle and the origin span a tetrahedron of signed volume a . (b x c) / 6. The parts
    // outside the shape cancel in the sum, which holds only for a closed mesh, so open shapes are
    // not measured.
    double v = 0;
    const auto& p = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
        v += Vector3::Dot(p[t[i]], Vector3::Cross(p[t[i + 1]], p[t[i + 2]])) / 6.0;
    return v;
}

// Every directed edge appears once and its reverse once: closed and consistently wound.
bool closedAndConsistent(const Mesh& m) {
    // Edges are counted by position, not by vertex index, because faces that touch may have
    // vertices of their own. A flipped triangle runs along its neighbour's edge in the same
    // direction, which makes that count 2 and leaves the reverse edge out.
    std::map<std::pair<Key, Key>, int> edges;
    const auto& p = m.vertices();
    const auto& t = m.triangles();
    for (std::size_t i = 0; i < t.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{key(p[t[i + k]]), key(p[t[i + (k + 1) % 3]])}];
    for (const auto& [e, n] : edges)
        if (n != 1 || edges.count({e.second, e.first}) == 0) return false;
    return true;
}

// What one primitive is expected to measure. The size is the full extent of its bounds, not half
// of it, and the volume is read only when the shape is closed, so flat shapes carry 0.
struct Shape {
    PrimitiveType type;
    Vector3 size;
    double volume; // of the tessellated shape, roughly
    bool closed;
};

} // namespace

TEST(Mesh, PrimitivesHaveConsistentCountsSizesAndOutwardFaces) {
    // The round shapes have a radius of 0.5. A capsule 2 high is thus a cylinder 1 high, 0.785,
    // plus a whole sphere, 0.524, or about 1.309 in all.
    const Shape shapes[] = {
        {PrimitiveType::Cube, {1, 1, 1}, 1.0, true},
        {PrimitiveType::Sphere, {1, 1, 1}, 4.0 / 3.0 * Mathf::PI * 0.125, true},
        {PrimitiveType::Capsule, {1, 2, 1}, Mathf::PI * 0.25 + 4.0 / 3.0 * Mathf::PI * 0.125, true},
        {PrimitiveType::Cylinder, {1, 2, 1}, Mathf::PI * 0.25 * 2.0, true},
        {PrimitiveType::Plane, {10, 0, 10}, 0, false},
        {PrimitiveType::Quad, {1, 1, 0}, 0, false},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(PrimitiveName(s.type));
        auto m = Mesh::CreatePrimitive(s.type);
        std::string why;
        ASSERT_TRUE(m->IsValid(&why)) << why;
        // The loops below index the normals by vertex number, so a count that differs has to end
        // the test here.
        ASSERT_EQ(m->normals().size(), m->vertices().size());
        ASSERT_EQ(m->uv().size(), m->vertices().size());
        ASSERT_GT(m->triangleCount(), 0);
        Vector3 size = m->bounds().size();
        EXPECT_NEAR(size.x, s.size.x, 1e-4f);
        EXPECT_NEAR(size.y, s.size.y, 1e-4f);
        EXPECT_NEAR(size.z, s.size.z, 1e-4f);
        EXPECT_NEAR(m->bounds().center.Magnitude(), 0.f, 1e-4f);

        const auto& p = m->vertices();
        const auto& n = m->normals();
        for (std::size_t i = 0; i < p.size(); ++i) {
            ASSERT_NEAR(n[i].Magnitude(), 1.f, 1e-4f) << "vertex " << i;
            // The closed shapes are convex and centred on the origin, so an outward normal always
            // leans the same way as the vertex's own position. A flat shape has no inside to
            // compare with.
            if (s.closed) {
                ASSERT_GT(Vector3::Dot(n[i], p[i]), 0.f) << "vertex " << i << " normal points in";
            }
        }
        // Each triangle faces the way its vertex normals say.
        const auto& t = m->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            // The cross product follows the winding order, and its length is twice the triangle's
            // area. A triangle without area gives zero and so fails the check as well.
            Vector3 face = Vector3::Cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
            ASSERT_GT(Vector3::Dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.f) << "triangle " << i / 3;
        }
        if (s.closed) {
            EXPECT_TRUE(closedAndConsistent(*m));
            // Flat facets cut the corners of a round shape, so its volume may miss the ideal one
            // by 3 percent.
            EXPECT_NEAR(signedVolume(*m), s.volume, s.volume * 0.03);
        }
    }
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    EXPECT_EQ(cube->vertexCount(), 24); // four per face, for flat normals
    EXPECT_EQ(cube->triangleCount(), 12);
    auto plane = Mesh::CreatePrimitive(PrimitiveType::Plane);
    // The numbers fit a grid of 10 by 10 cells: 11 x 11 = 121 vertices, and 100 cells of two
    // triangles make 200.
    EXPECT_EQ(plane->vertexCount(), 121);
    EXPECT_EQ(plane->triangleCount(), 200);
    EXPECT_EQ(plane->normals()[0], Vector3::up());
    EXPECT_EQ(Mesh::CreatePrimitive(PrimitiveType::Quad)->normals()[0], Vector3::back());
}

TEST(Mesh, CodeBuiltMeshGetsNormalsFromWindingAndIsChecked) {
    Mesh m;
    m.name = "tri";
    m.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    m.SetTriangles({0, 1, 2});
    uint64_t before = m.version();
    m.RecalculateNormals();
    EXPECT_GT(m.version(), before);
    // Clockwise as a camera looking along +z sees it: faces that camera.
    EXPECT_EQ(m.normals()[1], Vector3::back());
    // The triangle has no depth in z, so its box is flat and Contains has to count points that lie
    // on the boundary.
    EXPECT_TRUE(m.bounds().Contains({0.5f, 0.5f, 0}));
    EXPECT_TRUE(m.IsValid());

    std::string why;
    // Three vertices allow the indices 0 to 2, so 3 is the first one out of range, and the reason
    // given has to name it.
    m.SetTriangles({0, 1, 3});
    EXPECT_FALSE(m.IsValid(&why));
    EXPECT_NE(why.find("vertex 3"), std::string::npos);
    // Two indices do not make a whole triangle.
    m.SetTriangles({0, 1});
    EXPECT_FALSE(m.IsValid());
    // The good triangle goes back in first, so that the single UV for three vertices is the only
    // thing left to refuse.
    m.SetTriangles({0, 1, 2});
    m.SetUV({{0, 0}});
    EXPECT_FALSE(m.IsValid());
}

TEST(Matrix4x4, WorldMatrixAgreesWithTransformAndInverts) {
    HeadlessDriver d;
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 2, 3});
    p->transform()->SetRotation(Quaternion::Euler(10, 90, 30));
    // An uneven scale above a rotated child shears it, which no single position, rotation and
    // scale can express. The matrix has to carry the whole chain of parents to agree with
    // TransformPoint.
    p->transform()->SetLocalScale({2, -1, 0.5f});
    auto* c = GameObject::Create("c", p->transform());
    c->transform()->SetLocalPosition({0, 1, 2});
    c->transform()->SetLocalRotation(Quaternion::Euler(0, -45, 0));
    Matrix4x4 m = LocalToWorldMatrix(*c->transform());
    for (Vector3 q : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 2, -3}}) {
        Vector3 a = m.MultiplyPoint3x4(q), b = c->transform()->TransformPoint(q);
        EXPECT_NEAR((a - b).Magnitude(), 0.f, 1e-4f);
    }
    // Rotations leave the determinant alone, so the parent's scale decides it: 2 x -1 x 0.5 = -1.
    EXPECT_LT(m.Determinant3x3(), 0.f); // one negative scale mirrors
    Matrix4x4 i = m * m.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(i(r, k), r == k ? 1.f : 0.f, 1e-4f);
}

TEST(Material, MainColourAndTextureReadTheSameByNameAndByShortcut) {
    Material m(Color::red(), "terpal");
    // Copied before the writes below, so that the last two checks would notice properties shared
    // between the two materials.
    Material copy = m;
    m.SetColor(Material::MainColor, Color::blue());
    EXPECT_EQ(m.color(), Color::blue());
    m.SetColor(Color::green());
    EXPECT_EQ(m.GetColor(Material::MainColor), Color::green());
    m.SetTexture(Material::MainTexture, "kayu");
    EXPECT_EQ(m.mainTexture(), "kayu");
    m.SetTexture(Material::MainTexture, "");
    EXPECT_EQ(m.mainTexture(), "");
    m.SetMainTexture("atap");
    EXPECT_EQ(m.GetTexture(Material::MainTexture), "atap");
    // A copy keeps what it was copied with.
    EXPECT_EQ(copy.color(), Color::red());
    EXPECT_EQ(copy.mainTexture(), "terpal");
}

TEST(Material, NamedPropertiesAreIndependentAndRendererCopiesOnFirstUse) {
    Material m(Color::red());
    EXPECT_EQ(m.color(), Color::red());
    EXPECT_EQ(m.GetColor(Material::MainColor), Color::red());
    m.SetColor("Emission", Color::blue());
    EXPECT_EQ(m.GetColor("Emission"), Color::blue());
    EXPECT_EQ(m.color(), Color::red());
    // An unset colour reads as black, so only HasColor can tell it from a colour that was set to
    // black.
    EXPECT_FALSE(m.HasColor("Tint"));
    EXPECT_EQ(m.GetColor("Tint"), Color::black());
    m.SetTexture("Detail", "kayu");
    EXPECT_EQ(m.GetTexture("Detail"), "kayu");
    EXPECT_EQ(m.mainTexture(), "");
    m.SetMainTexture("terpal");
    EXPECT_EQ(m.GetTexture(Material::MainTexture), "terpal");
    m.SetTexture(Material::MainTexture, "");
    EXPECT_FALSE(m.HasTexture(Material::MainTexture));
    m.SetFloat("Gloss", 0.25f);
    EXPECT_EQ(m.GetFloat("Gloss"), 0.25f);
    // The second argument is what a missing property reads as.
    EXPECT_EQ(m.GetFloat("Missing", 7.f), 7.f);

    HeadlessDriver d;
    auto shared = std::make_shared<Material>(Color::green());
    auto* a = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    auto* b = CreatePrimitive(PrimitiveType::Cube)->GetComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // material() gives this renderer a copy of its own and makes it the one sharedMaterial()
    // returns. Writing through it therefore leaves the other renderer and the original green.
    a->material().SetColor(Color::yellow());
    EXPECT_EQ(a->sharedMaterial()->color(), Color::yellow());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::green());
    EXPECT_EQ(shared->color(), Color::green());
    // A null material falls back to the default one, and the comparison expects that very object.
    a->SetSharedMaterial(nullptr);
    EXPECT_EQ(a->sharedMaterial(), Material::Default());
}

TEST(Camera, MainIsTheOldestEnabledTaggedCameraElseTheOldestEnabled) {
    HeadlessDriver d;
    // Without a camera the result is null, which callers have to expect.
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = GameObject::Create("first")->AddComponent<Camera>();
    auto* second = GameObject::Create("second")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);

    auto* taggedGo = GameObject::Create("tagged");
    taggedGo->SetTag(Camera::MainCameraTag);
    auto* tagged = taggedGo->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), tagged);

    // Disabling the component and deactivating its object both take the camera out of the choice,
    // and undoing either brings it back in its old place.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    tagged->SetEnabled(true);
    taggedGo->SetActive(false);
    EXPECT_EQ(Camera::main(), first);
    taggedGo->SetActive(true);
    EXPECT_EQ(Camera::main(), tagged);

    // Depth orders allCameras, lowest first, but has no say in main(): further down the first
    // camera is still preferred to this one.
    second->depth = -1;
    auto all = Camera::allCameras();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0], second);

    Destroy(taggedGo);
    // Destroy is followed by a frame before the result is read, since the object is not expected
    // to be gone at the call itself.
    d.Frame();
    EXPECT_EQ(Camera::main(), first);
    Destroy(first->gameObject());
    d.Frame();
    EXPECT_EQ(Camera::main(), second);
}

TEST(Camera, ViewportPointsAreLeftHandedAndRoundTrip) {
    HeadlessDriver d;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // An aspect other than 1 makes width and height differ, so a mix-up of the two would show in
    // the checks at the end.
    cam->aspect = 2.f;
    Vector3 right = cam->WorldToViewportPoint({1, 0, 5});
    EXPECT_GT(right.x, 0.5f); // +x is to the right of a camera looking along +z
    EXPECT_NEAR(right.y, 0.5f, 1e-5f);
    // The z of a viewport point is the distance along the view axis in world units, not a depth
    // scaled to 0 to 1.
    EXPECT_NEAR(right.z, 5.f, 1e-5f);
    EXPECT_GT(cam->WorldToViewportPoint({0, 1, 5}).y, 0.5f);

    cam->transform()->SetPosition({0, 0, -10});
    cam->transform()->SetEulerAngles({0, 90, 0}); // now looking along +x
    Vector3 ahead = cam->WorldToViewportPoint({10, 0, -10});
    EXPECT_NEAR(ahead.x, 0.5f, 1e-5f);
    EXPECT_NEAR(ahead.z, 10.f, 1e-4f);
    EXPECT_GT(cam->WorldToViewportPoint({10, 0, -12}).x, 0.5f); // -z is now on the right

    Vector3 w{3, 1.5f, -8};
    // The way back needs that distance to pick one point on the ray. Here w lies 3 units ahead of
    // the camera, which looks along +x.
    Vector3 back = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w));
    EXPECT_NEAR((back - w).Magnitude(), 0.f, 1e-4f);
    // The vertical field of view: the top edge at distance z is tan(30 deg) * z up.
    cam->transform()->SetRotation({});
    // Back at the origin and unrotated, the camera sees world coordinates as its own, so the edge
    // points can be written down directly.
    cam->transform()->SetPosition({});
    EXPECT_NEAR(cam->WorldToViewportPoint({0, std::tan(30.f * Mathf::Deg2Rad) * 4.f, 4.f}).y, 1.f, 1e-5f);
    // At a distance of 4 half the height is 4 x tan(30 deg), about 2.309. With an aspect of 2 half
    // the width is 4.619, which puts this point on the right edge.
    EXPECT_NEAR(cam->WorldToViewportPoint({std::tan(30.f * Mathf::Deg2Rad) * 8.f, 0, 4.f}).x, 1.f, 1e-5f);
}

TEST(RenderView, CollectsOnlyVisibleRenderersWithTheirLookAndFacing) {
    HeadlessDriver d;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    auto* sun = GameObject::Create("sun")->AddComponent<Light>();
    sun->intensity = 0.5f;
    sun->transform()->SetEulerAngles({90, 0, 0}); // straight down

    auto* shown = CreatePrimitive(PrimitiveType::Cube, "shown");
    shown->GetComponent<MeshRenderer>()->material().SetColor(Color::red());
    auto* disabled = CreatePrimitive(PrimitiveType::Cube, "disabled");
    disabled->GetComponent<MeshRenderer>()->SetEnabled(false);
    auto* parent = GameObject::Create("parent");
    CreatePrimitive(PrimitiveType::Sphere, "under-inactive", parent->transform());
    // The sphere itself stays active; its parent alone has to keep it out of the view.
    parent->SetActive(false);
    auto* behind = CreatePrimitive(PrimitiveType::Cube, "behind");
    behind->transform()->SetPosition({0, 0, -20});
    auto* wide = CreatePrimitive(PrimitiveType::Cube, "far-right");
    wide->transform()->SetPosition({100, 0, 0});
    auto* mirrored = CreatePrimitive(PrimitiveType::Cube, "mirrored");
    mirrored->transform()->SetPosition({2, 0, 0});
    mirrored->transform()->SetLocalScale({-1, 1, 1});
    auto* glass = CreatePrimitive(PrimitiveType::Quad, "glass");
    // The alpha of 0.5 is what sends this quad to the transparent list instead of the opaque one.
    glass->GetComponent<MeshRenderer>()->material().SetColor({1, 1, 1, 0.5f});
    auto* glass2 = CreatePrimitive(PrimitiveType::Quad, "glass-near");
    // Depth 5 from the camera against 10 for the other quad. Blending needs the farther one drawn
    // first.
    glass2->transform()->SetPosition({0, 0, -5});
    glass2->GetComponent<MeshRenderer>()->SetSharedMaterial(
        glass->GetComponent<MeshRenderer>()->sharedMaterial());
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    // The three points become four when collected, as the first is repeated at the end.
    line->loop = true;
    line->color = Color::green();

    RenderView v;
    CollectView(*cam, v);
    auto names = [](const std::vector<MeshDraw>& draws) {
        std::vector<std::string> out;
        for (const auto& dr : draws)
            out.push_back(static_cast<MeshRenderer*>(Object::Resolve(dr.renderer))->name());
        // Sorted by name, so the check does not depend on the order in which opaque meshes are
        // drawn.
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(names(v.opaque), (std::vector<std::string>{"mirrored", "shown"}));
    ASSERT_EQ(v.transparent.size(), 2u);
    EXPECT_EQ(Object::Resolve(v.transparent[0].renderer), glass->GetComponent<MeshRenderer>()); // far first
    // The cube behind the camera and the one far to the right. The disabled and inactive renderers
    // are left out before the visibility test and do not count.
    EXPECT_EQ(v.culled, 2);
    for (const auto& dr : v.opaque) {
        bool isMirrored = Object::Resolve(dr.renderer) == mirrored->GetComponent<MeshRenderer>();
        // A negative scale turns the winding of the triangles around, so the draw has to say so or
        // the wrong faces would count as front.
        EXPECT_EQ(dr.mirrored, isMirrored);
        if (!isMirrored) {
            EXPECT_EQ(dr.material->color(), Color::red());
        }
    }
    EXPECT_EQ(v.clearColor, (Color{0.1f, 0.2f, 0.3f, 1}));
    ASSERT_TRUE(v.hasLight);
    EXPECT_NEAR(v.lightDirection.y, -1.f, 1e-5f);
    // Half the intensity halves the light's colour, so the expected value includes both.
    EXPECT_NEAR(v.lightColor.r, 0.5f, 1e-5f);
    ASSERT_EQ(v.lines.size(), 1u);
    EXPECT_EQ(v.lines[0].points.size(), 4u); // the loop closes
    EXPECT_EQ(v.lines[0].color, Color::green());

    cam->clearFlags = CameraClearFlags::Skybox;
    RenderSettings::skyboxColor = Color::yellow();
    // The same view is filled a second time, and the new clear colour has to replace the one from
    // before.
    CollectView(*cam, v);
    EXPECT_EQ(v.clearColor, Color::yellow());
    // The settings are static and outlive this test; without the reset later tests would see a
    // yellow sky.
    RenderSettings::Reset();
}

// A culled figure is posed when its skinned mesh is in view, and only then; it draws its shared
// mesh through the bones' matrices, the pose's.
TEST(RenderView, PosesCulledFiguresOnlyWhenSeen) {
    HeadlessDriver d(0.1f);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Lift";
    clip->length = 1.f;
    BoneCurve curve;
    curve.bone = "Bone";
    // The bone climbs 2 units over the clip's one second, so its height is twice the normalized
    // time.
    curve.position = {{0.f, {0, 0, 0}}, {1.f, {0, 2, 0}}};
    clip->curves.push_back(curve);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddLayer("Base").AddState("Lift", clip);
    auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    mesh->SetBoneWeights(std::vector<BoneWeight>(mesh->vertices().size()));
    // With an identity bind pose the slot's skinning matrix equals the bone's world matrix, which
    // lets the test read the bone's height straight from it.
    mesh->SetBindposes({Matrix4x4::identity()});
    Camera* camera = nullptr;
    Animator* figures[2] = {};
    Transform* bones[2] = {};
    d.Build([&] {
        camera = GameObject::Create("Cam")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        for (int i = 0; i < 2; ++i) {
            auto* root = GameObject::Create("Figure");
            root->transform()->SetPosition({i == 0 ? 0.f : 500.f, 0, 0}); // the second out of view
            bones[i] = GameObject::Create("Bone", root->transform())->transform();
            auto* r = GameObject::Create("Skin", root->transform())->AddComponent<SkinnedMeshRenderer>();
            r->SetSharedMesh(mesh);
            r->SetBones({bones[i]});
            figures[i] = root->AddComponent<Animator>();
            figures[i]->SetController(controller);
            // In this mode the animation's time runs on while the bones are left alone until the
            // figure is seen.
            figures[i]->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
        }
    });
    d.Frames(5); // half a second: the bones should be at y 1
    // Five frames have passed but no view has been collected, so even the figure in front of the
    // camera still has its bone at rest.
    EXPECT_EQ(bones[0]->localPosition().y, 0.f);
    RenderView v;
    // Collecting is not a pure read: it poses the figures it finds in view, so the bone moves
    // during this call.
    CollectView(*camera, v);
    ASSERT_EQ(v.opaque.size(), 1u);
    EXPECT_NEAR(bones[0]->localPosition().y, figures[0]->GetCurrentAnimatorStateInfo(0).normalizedTime * 2.f,
                1e-5f);
    EXPECT_GT(bones[0]->localPosition().y, 0.5f);
    ASSERT_NE(v.opaque[0].skin, nullptr);
    // Row 1, column 3 holds the y translation. Matching the bone's height shows that the matrices
    // were taken after posing, not before.
    EXPECT_NEAR(v.opaque[0].skin[0](1, 3), bones[0]->position().y, 1e-5f);
    // The figure out of view still owes its pose and its bone has not moved.
    EXPECT_TRUE(figures[1]->poseDue());
    EXPECT_EQ(bones[1]->localPosition().y, 0.f);
}

TEST(SkinnedMeshRenderer, OnlyWeightedSlotsAreSkinnedAndBoundTheFigure) {
    HeadlessDriver d(0.1f);
    // A cube hanging from its second slot only; the first slot's bone stands far off.
    auto mesh = Mesh::CreatePrimitive(PrimitiveType::Cube);
    BoneWeight w;
    w.boneIndex0 = 1;
    mesh->SetBoneWeights(std::vector<BoneWeight>(mesh->vertices().size(), w));
    mesh->SetBindposes({Matrix4x4::identity(), Matrix4x4::identity()});
    // Slot 0 has a bind pose but no vertex uses it, so it is not listed.
    EXPECT_EQ(mesh->WeightedSlots(), (std::vector<int>{1}));
    SkinnedMeshRenderer* r = nullptr;
    Transform *far = nullptr, *near = nullptr;
    d.Build([&] {
        auto* root = GameObject::Create("Figure");
        far = GameObject::Create("Far", root->transform())->transform();
        far->SetPosition({100, 0, 0});
        near = GameObject::Create("Near", root->transform())->transform();
        near->SetPosition({0, 3, 0});
        r = GameObject::Create("Skin", root->transform())->AddComponent<SkinnedMeshRenderer>();
        r->SetSharedMesh(mesh);
        // The order matters: a bone's place in this list is the slot that the vertex weights refer
        // to, here 0 for far and 1 for near.
        r->SetBones({far, near});
    });
    d.Frame();
    const auto& skin = r->SkinMatrices();
    // Two bind poses and one extra slot at the end for the renderer's own matrix.
    ASSERT_EQ(skin.size(), 3u);
    EXPECT_NEAR(skin[1](1, 3), 3.f, 1e-5f);
    EXPECT_EQ(skin[0], skin[2]) << "an unweighted slot holds the renderer's own matrix";
    const Bounds b = r->bounds();
    EXPECT_NEAR(b.center.y, 3.f, 1e-4f);
    // The cube reaches 0.5 to each side. Counting the bone at x 100 would stretch the box to a
    // half-width of about 50.
    EXPECT_LT(b.extents.x, 1.f) << "the far bone moves no vertex";
    // Every vertex on a slot past the bind poses: the renderer's own slot.
    w.boneIndex0 = 7;
    mesh->SetBoneWeights(std::vector<BoneWeight>(mesh->vertices().size(), w));
    // The bind poses fill slots 0 and 1, so index 7 is brought down to 2, the extra slot, instead
    // of reading past the matrices.
    EXPECT_EQ(mesh->WeightedSlots(), (std::vector<int>{2}));
}

TEST(LODGroup, DrawsTheLevelThatSuitsTheScreenHeight) {
    HeadlessDriver d;
    auto* cam = GameObject::Create("cam")->AddComponent<Camera>();
    auto* group = GameObject::Create("tree");
    auto* fine = CreatePrimitive(PrimitiveType::Sphere, "fine", group->transform());
    auto* coarse = CreatePrimitive(PrimitiveType::Cube, "coarse", group->transform());
    auto* lod = group->AddComponent<LODGroup>();
    // Each level pairs the least share of the screen height it is meant for with its renderers,
    // going from fine to coarse.
    lod->SetLODs(
        {{0.5f, {fine->GetComponent<MeshRenderer>()}}, {0.05f, {coarse->GetComponent<MeshRenderer>()}}});
    lod->RecalculateBounds();
    // The sphere and the cube are both 1 unit across and share a centre, so together they measure
    // 1 as well.
    EXPECT_NEAR(lod->size, 1.f, 1e-4f);

    auto drawn = [&] {
        // A new view for each call, so that draws from an earlier position cannot slip into the
        // result.
        RenderView v;
        CollectView(*cam, v);
        std::vector<std::string> out;
        for (const auto& dr : v.opaque)
            out.push_back(static_cast<MeshRenderer*>(Object::Resolve(dr.renderer))->name());
        return out;
    };
    // At distance z a 1-unit thing fills 1 / (2 z tan 30deg) of the height.
    group->transform()->SetPosition({0, 0, 0.6f});
    // 1 / (2 x 0.6 x 0.577) is about 1.44, well above the 0.5 of the first level.
    EXPECT_EQ(lod->SelectLevel(*cam), 0);
    EXPECT_EQ(drawn(), std::vector<std::string>{"fine"});
    group->transform()->SetPosition({0, 0, 3});
    // At a distance of 3 the share is about 0.29, between 0.05 and 0.5, so the second level is
    // chosen.
    EXPECT_EQ(lod->SelectLevel(*cam), 1);
    EXPECT_EQ(drawn(), std::vector<std::string>{"coarse"});
    group->transform()->SetPosition({0, 0, 50});
    // At 50 it is about 0.017, below the last level's 0.05. The result is then -1 and nothing of
    // the group is drawn.
    EXPECT_EQ(lod->SelectLevel(*cam), -1);
    EXPECT_TRUE(drawn().empty());
    // Forcing a level overrides the size test, even at this distance where the group would not be
    // drawn.
    lod->forcedLevel = 0;
    EXPECT_EQ(drawn(), std::vector<std::string>{"fine"});
    lod->SetEnabled(false); // without the group both draw
    EXPECT_EQ(drawn().size(), 2u);
}

TEST(Png, RoundTripsAndRefusesDamage) {
    Image img(5, 3, {10, 20, 30, 255});
    // Two different pixels in opposite corners would betray swapped rows or columns, and the alpha
    // of 128 shows that transparency survives the round trip.
    img.Set(4, 0, {255, 0, 0, 255});
    img.Set(0, 2, {0, 0, 255, 128});
    auto bytes = EncodePng(img);
    Image back;
    std::string err;
    ASSERT_TRUE(DecodePng(bytes, back, &err)) << err;
    EXPECT_EQ(back.width, 5);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.rgba, img.rgba);

    auto damaged = bytes;
    damaged[40] ^= 0xff; // inside the pixel data
    EXPECT_FALSE(DecodePng(damaged, back, &err));
    EXPECT_NE(err.find("CRC"), std::string::npos);
    // A PNG starts with 8 signature bytes and a header chunk of 25, so 30 bytes end inside that
    // first chunk.
    EXPECT_FALSE(DecodePng(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 30), back, &err));

    img.FlipVertically();
    // Row y moves to row 2 - y in an image 3 high, which brings the pixel set at (0, 2) to the top
    // row.
    EXPECT_EQ(img.At(0, 0), (Rgba8{0, 0, 255, 128}));
}

TEST(Texture, PlaceholdersAreStablePerNameAndRegisteredPicturesWin) {
    Image a = MakePlaceholderTexture("terpal"), b = MakePlaceholderTexture("terpal");
    Image c = MakePlaceholderTexture("kayu");
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_NE(a.rgba, c.rgba);
    EXPECT_EQ(a.width, 64);
    // Making a placeholder does not register it, so a lookup can still tell that no real picture
    // exists under the name.
    EXPECT_EQ(TextureLibrary::Find("terpal"), nullptr);
    TextureLibrary::Register("terpal", Image(2, 2, {1, 2, 3, 255}));
    ASSERT_NE(TextureLibrary::Find("terpal"), nullptr);
    EXPECT_EQ(TextureLibrary::Find("terpal")->width, 2);
    // The library is shared by the whole process, so the picture has to go before another test
    // looks up the same name.
    TextureLibrary::Clear();
}

TEST(MeshRenderer, FindsItsFilterAgainOnceTheOldOneIsGone) {
    HeadlessDriver d;
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube);
    auto* renderer = cube->GetComponent<MeshRenderer>();
    // Asked once while the filter exists, so that a pointer remembered from this lookup would show
    // up as stale after the destruction.
    EXPECT_EQ(renderer->meshFilter(), cube->GetComponent<MeshFilter>());
    Destroy(cube->GetComponent<MeshFilter>());
    d.Frame();
    EXPECT_EQ(renderer->meshFilter(), nullptr);
    // With no filter there is no mesh to measure, and the bounds shrink to nothing instead of
    // failing.
    EXPECT_EQ(renderer->bounds().extents, Vector3{});
    auto* filter = cube->AddComponent<MeshFilter>();
    filter->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Sphere));
    EXPECT_EQ(renderer->meshFilter(), filter);
    EXPECT_EQ(renderer->bounds().extents, Mesh::SharedPrimitive(PrimitiveType::Sphere)->bounds().extents);
}
