#pragma once
// What one camera sees in one frame, gathered without any graphics API, so a renderer only has
// to draw the lists and tests can check the choices: which renderers are visible (enabled,
// active, in view, the chosen level of detail), their world matrices, whether a matrix mirrors
// (its triangles then face the other way round), the light, the fog and the clear colour.
// Pointers in a view live for the frame that gathered it.
#include "engine/core/Matrix4x4.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <vector>

namespace engine {

struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Matrix4x4 localToWorld;
    bool mirrored = false; // negative determinant: the winding flips
    float viewDepth = 0.f; // distance along the camera's forward, for ordering
    ObjectId renderer;
    // A skinned mesh: its vertices go to world space through these matrices (the skinned
    // renderer's SkinMatrices, `localToWorld` then the identity); null for a plain mesh.
    const Matrix4x4* skin = nullptr;
    int skinCount = 0;
};

struct LineDraw {
    std::vector<Vector3> points; // world space, with the first repeated at the end for a loop
    float width = 0.1f;
    Color color;
    ObjectId renderer;
};

struct RenderView {
    const Camera* camera = nullptr;
    Vector3 position;
    Quaternion rotation;
    Matrix4x4 worldToCamera;
    float fieldOfView = 60.f, nearClip = 0.3f, farClip = 1000.f, aspect = 1.f;
    bool orthographic = false;
    float orthographicSize = 5.f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color clearColor;
    Color skyTop; // a sky-cleared view fades from this at the top of the picture to clearColor

    bool hasLight = false;
    Vector3 lightDirection{0, -1, 0}; // where the light travels
    Color lightColor;                 // colour times intensity
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0.f, fogEnd = 300.f;

    std::vector<MeshDraw> opaque;      // grouped by texture, mesh, skinning and facing
    std::vector<MeshDraw> transparent; // far to near
    std::vector<LineDraw> lines;
    int culled = 0; // renderers left out as outside the view
};

// Fills `view` for the camera; its aspect is taken as it is.
void CollectView(const Camera& camera, RenderView& view);

// True when a world-space box may be seen by the camera (a conservative sphere test).
bool InView(const Camera& camera, const Bounds& worldBounds);

// The detail level a shared round primitive (sphere, capsule, cylinder) may draw at, by the
// radius of its round part on a target `targetHeight` pixels high: 0 (its own mesh), or the
// highest level k whose DetailPixels[k - 1] the radius is under (see Mesh::LowDetailOf). Each
// keeps the silhouette within about a pixel of the full mesh's. A mesh with copies of its own
// (Mesh::SetLowDetail) is measured by the round radius it names. Other meshes always get 0.
constexpr float DetailPixels[Mesh::LowDetailLevels] = {16.f, 8.f, 5.5f, 3.5f};
int DetailLevelOnScreen(const MeshDraw& draw, const RenderView& view, int targetHeight);

} // namespace engine
