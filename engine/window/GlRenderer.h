#pragma once
// Draws the world each frame (the frame's Draw phase) with OpenGL 3.3: from Camera::main(),
// every visible mesh renderer lit by the first light, then line renderers, then blended
// surfaces far to near, with the fog and sky of RenderSettings.
// Meshes of one shape, picture and facing go in one instanced call, opaque ones near first;
// plain materials (no picture) skip the texture coordinates and fetch, and the round primitives
// (sphere, capsule, cylinder) and meshes with copies of their own (Mesh::SetLowDetail) draw a
// coarser copy of their shape while small on screen (DetailLevelOnScreen).
//
// Other drawing plugs in as drawers called at fixed points of the frame:
//   AfterOpaque       depth test on, depth written (solid effects)
//   AfterTransparent  after the blended surfaces (particles, billboards)
//   Overlay           last, over everything (the UI)
// A drawer gets the target size and the frame's matrices; it may change any GL state, and
// must leave the target framebuffer bound. Drawers run even when no camera is enabled (the UI
// of a scene without one), with `view` null then.
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/RenderView.h"
#include "engine/window/GlApi.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Window;

enum class RenderStage { AfterOpaque, AfterTransparent, Overlay };

struct FrameInfo {
    int width = 0, height = 0;        // pixels of the target
    const RenderView* view = nullptr; // null when no camera is enabled
    // OpenGL's camera and clip space (see engine/window/ClipSpace.h).
    Matrix4x4 viewMatrix, projectionMatrix, viewProjection;
    int64_t frame = 0;
};

struct RenderStats {
    int meshDraws = 0; // mesh renderers drawn
    int lineDraws = 0;
    int drawCalls = 0; // meshes of one shape, texture and facing go in one call
    int culled = 0;
};

class GlRenderer : public System {
public:
    // The window must outlive the renderer (its context holds the renderer's GL objects).
    explicit GlRenderer(Window& window);
    ~GlRenderer() override;

    // Builds shaders and fixed GL objects; call once the window's context is current.
    bool Init(std::string& error);
    void Draw() override;

    using Drawer = std::function<void(const FrameInfo&)>;
    // Drawers of one stage run in rising `order`, then in the order added.
    int AddDrawer(RenderStage stage, Drawer drawer, int order = 0);
    void RemoveDrawer(int id);

    // Draws into an off-screen picture of this size instead of the window (screenshots,
    // benchmarks); 0 x 0 goes back to the window.
    bool SetOffscreenTarget(int width, int height, std::string& error);
    // The last frame's picture, top row first, opaque.
    Image ReadPixels() const;
    // Waits until the GPU has finished the frame (benchmarks).
    void Finish() const;

    // The GL texture for a picture name: the texture library's picture, else a placeholder made
    // from the name; the empty name gives plain white. Owned by the renderer.
    GLuint TextureFor(std::string_view name);

    const RenderStats& stats() const { return stats_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ebo = 0;
        GLuint skinVbo = 0; // bone slots and weights of a skinned mesh
        GLsizeiptr vboBytes = 0, eboBytes = 0;
        GLsizei count = 0;
        // BatchCopies copies of a small mesh in one buffer, each vertex knowing its copy.
        GLuint batchVao = 0, batchVbo = 0, batchEbo = 0;
        uint64_t batchVersion = 0;
        int64_t changedAt = 0; // the frame the mesh last changed: a mesh edited every frame stays unbatched
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    struct DrawerEntry {
        int id;
        RenderStage stage;
        int order;
        Drawer fn;
    };

    GpuMesh& meshFor(const Mesh& mesh);
    // The mesh's copies for batched drawing, built on first use; false when it has too many
    // vertices for them or changed in the last frames.
    bool batchFor(const Mesh& mesh, GpuMesh& g);
    // `keepOrder`: draw in the list's order (blended surfaces, far to near).
    void drawMeshes(const std::vector<MeshDraw>& draws, const FrameInfo& info, bool keepOrder);
    void drawLines(const FrameInfo& info);
    void drawSkyGradient();
    void runDrawers(RenderStage stage, const FrameInfo& info);
    void bindTarget();
    void setFrameUniforms(const FrameInfo& info, bool lit);
    void releaseMesh(GpuMesh& g);
    void releaseTarget();

    Window& window_;
    bool ready_ = false;
    // The mesh programs: with the material's picture, and plain (no texture fetch); each
    // reading its instances from instance arrays, or (+ Batched) from the instance buffer; a
    // skinned mesh (+ Skinned) reads its bone matrices from the skin buffer.
    enum { Textured = 0, Plain = 1, Batched = 2, Skinned = 4, ProgramCount = 6 };
    struct Program {
        GLuint id = 0;
        GLint viewProj = -1, tex = -1, lit = -1, lightDir = -1, lightColor = -1, ambient = -1, fog = -1,
              fogColor = -1, fogRange = -1, cameraPos = -1, instances = -1, first = -1, skin = -1;
    };
    Program programs_[ProgramCount];
    GLuint instanceTex_ = 0; // the instance buffer as a texture of RGBA floats
    GLint maxTexelsInBuffer_ = 0;
    GLuint white_ = 0;
    GLuint lineVao_ = 0, lineVbo_ = 0;
    GLuint instanceVbo_ = 0;
    GLuint skinVbo_ = 0, skinTex_ = 0; // the frame's skin matrices, three RGBA rows each
    GLsizeiptr skinBytes_ = 0;
    bool skinTooBigReported_ = false;
    GLsizeiptr lineBytes_ = 0, instanceBytes_ = 0; // storage sizes of the streamed buffers
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    std::map<std::string, GLuint, std::less<>> textures_;
    uint64_t textureRevision_ = 0;

    GLuint fbo_ = 0, colorRb_ = 0, depthRb_ = 0;
    int targetW_ = 0, targetH_ = 0;
    int width_ = 0, height_ = 0;

    RenderView view_;
    std::vector<DrawerEntry> drawers_;
    int nextDrawer_ = 1;
    int64_t frame_ = 0;
    RenderStats stats_;
    std::vector<float> lineScratch_;
    std::vector<float> instanceScratch_;
    std::vector<float> skinScratch_;
    // One draw call: `count` instances from `first` of the frame's instance order.
    struct Group {
        const Mesh* mesh;
        std::size_t first, count;
        std::size_t run; // the first draw of its run (material, facing)
    };
    std::vector<Group> groups_;
    std::vector<std::size_t> order_;
    std::vector<char> detailScratch_;
};

} // namespace engine
