/*
 * Draws the main camera's view with OpenGL, into the window or an off-screen picture, and lets
 * registered drawers add their own work between the stages. Init must succeed first, with a
 * current context and the gl functions loaded; until then Draw does nothing. A frame takes the
 * lists from CollectView to drawMeshes, which groups the draws, fills the shared instance and skin
 * buffers and picks a program for each group. meshFor, batchFor and TextureFor make GPU copies on
 * demand and cache them, refreshing them when a mesh version or the texture revision changes. The
 * context must still be current when the renderer is destroyed.
 */
#include "engine/window/GlRenderer.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/window/ClipSpace.h"
#include "engine/window/Window.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

namespace {

// Per instance: the top three rows of the model matrix (its last row is 0 0 0 1) and the
// colour, the least a software renderer's vertex stage has to fetch for each vertex. The
// normal matrix, the inverse transpose of the model's 3x3, is its cofactors over its
// determinant; the fragment stage normalises, so only the determinant's sign is kept, and a
// flattened matrix (no inverse) leaves the normal as it is. Lines leave the instance arrays
// off and set constant values instead.
//
// Many small meshes of one kind (cubes, far-off round shapes) are drawn batched instead: a
// software renderer runs its whole vertex pipeline once per instance, which costs more than
// the few vertices of such a mesh. A buffer then holds BatchCopies copies of the mesh, each
// vertex knowing its copy, and the vertex stage reads the copy's instance from the instance
// buffer (four texels from uFirst + copy).
const char* VertexShaderBody = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
#ifdef BATCHED
layout(location = 3) in float aCopy;
uniform samplerBuffer uInstances;
uniform int uFirst;
#else
#ifdef SKINNED
layout(location = 7) in vec4 aBones;
layout(location = 8) in vec4 aWeights;
uniform samplerBuffer uSkin;
#endif
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
#endif
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
flat out vec4 vColor; // one colour per instance: nothing to interpolate
#ifdef TEXTURED
layout(location = 2) in vec2 aUV;
out vec2 vUV;
#endif
void main() {
#ifdef BATCHED
    int k = (uFirst + int(aCopy)) * 4;
    vec4 iRow0 = texelFetch(uInstances, k);
    vec4 iRow1 = texelFetch(uInstances, k + 1);
    vec4 iRow2 = texelFetch(uInstances, k + 2);
    vec4 iColor = texelFetch(uInstances, k + 3);
#endif
    vec4 p = vec4(aPos, 1.0);
#ifdef SKINNED
    // The instance's skin matrices start at texel iRow0.x, three rows each; the sum of the
    // weighted matrices moves the vertex and its normal (the fragment stage normalises).
    int base = int(iRow0.x);
    vec3 w = vec3(0.0);
    vec3 sn = vec3(0.0);
    for (int k = 0; k < 4; ++k) {
        float wk = aWeights[k];
        if (wk <= 0.0) continue;
        int s = base + int(aBones[k]) * 3;
        vec4 r0 = texelFetch(uSkin, s), r1 = texelFetch(uSkin, s + 1), r2 = texelFetch(uSkin, s + 2);
        w += wk * vec3(dot(r0, p), dot(r1, p), dot(r2, p));
        sn += wk * vec3(dot(r0.xyz, aNormal), dot(r1.xyz, aNormal), dot(r2.xyz, aNormal));
    }
    vNormal = sn;
#else
    vec3 w = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
    vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x);
    vec3 c1 = vec3(iRow0.y, iRow1.y, iRow2.y);
    vec3 c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
    vec3 x12 = cross(c1, c2);
    float det = dot(c0, x12);
    mat3 cofactors = mat3(x12, cross(c2, c0), cross(c0, c1));
    vNormal = abs(det) < 1e-20 ? aNormal : cofactors * aNormal * sign(det);
#endif
    vWorld = w;
    vColor = iColor;
#ifdef TEXTURED
    vUV = aUV;
#endif
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

// Lighting and fog work in the engine's own world space; only gl_Position is converted. Built
// twice: with TEXTURED for materials with a picture, without for plain ones, which then skip
// the texture coordinates and the texture fetch (a good part of a software renderer's time per
// pixel).
const char* FragmentShaderBody = R"(
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;
#ifdef TEXTURED
in vec2 vUV;
uniform sampler2D uTex;
#endif
uniform int uLit;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform vec3 uCameraPos;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 base = vColor * texture(uTex, vUV);
#else
    vec4 base = vColor;
#endif
    vec3 c = base.rgb;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        c = base.rgb * (uAmbient + uLightColor * diffuse);
    }
    if (uFog == 1) {
        float d = length(vWorld - uCameraPos);
        float keep = uFogRange.y > uFogRange.x
            ? clamp((uFogRange.y - d) / (uFogRange.y - uFogRange.x), 0.0, 1.0)
            : (d >= uFogRange.y ? 0.0 : 1.0);
        c = mix(uFogColor, c, keep);
    }
    fragColor = vec4(c, base.a);
}
)";

// Eight floats make a stride of 32 bytes, with the normal at byte 12 and the uv at byte 24.
// setVertexLayout, meshFor, batchFor and drawLines all depend on this order.
constexpr int FloatsPerVertex = 8;    // position, normal, uv
constexpr int FloatsPerInstance = 16; // three rows of the model matrix, colour
// These must match the layout locations in the vertex shader. The rows take 3, 4 and 5; CopyAttrib
// can share 3 because the batched program declares no row inputs.
constexpr GLuint RowAttrib = 3, ColorAttrib = 6, CopyAttrib = 3, BonesAttrib = 7, WeightsAttrib = 8;
constexpr int FloatsPerSkinVertex = 8; // four bone slots, four weights
// With MaxBatchedVertices at 96, one mesh's batch buffer holds at most 128 * 96 = 12288 vertices.
constexpr int BatchCopies = 128;
constexpr int MaxBatchedVertices = 96; // larger meshes draw instanced
constexpr std::size_t MinBatched = 4;  // fewer instances draw instanced

// Call with both the vertex array and its buffer bound: each pointer call records the buffer bound
// to GL_ARRAY_BUFFER at that moment in the bound vertex array.
void setVertexLayout() {
    const GLsizei stride = FloatsPerVertex * sizeof(float);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
}

// Points the instance attributes at `first` in the bound instance buffer.
void setInstanceLayout(std::size_t first) {
    const GLsizei stride = FloatsPerInstance * sizeof(float);
    // A stride is 64 bytes, so first = 10 gives base 640: the rows start at 640, 656 and 672 and
    // the colour at 688.
    const std::size_t base = first * stride;
    for (GLuint c = 0; c < 4; ++c) {
        gl::EnableVertexAttribArray(RowAttrib + c);
        gl::VertexAttribPointer(RowAttrib + c, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(base + c * 4 * sizeof(float)));
        // A divisor of 1 moves the attribute on once per instance instead of once per vertex.
        gl::VertexAttribDivisor(RowAttrib + c, 1);
    }
}

// Tells whether two draws can share a run. Colours may differ, as they travel per instance, and so
// may the skins, as each instance names its own matrices; only having a skin or not must agree,
// since that picks the program.
bool sameBatch(const MeshDraw& a, const MeshDraw& b) {
    return a.mesh == b.mesh && a.mirrored == b.mirrored && (a.skin != nullptr) == (b.skin != nullptr) &&
           a.material->mainTexture() == b.material->mainTexture();
}

// Makes a repeating, mipmapped texture and leaves it bound on the active texture unit, so callers
// must have unit 0 active or bind again afterwards.
GLuint uploadTexture(const Image& img) {
    GLuint t = 0;
    gl::GenTextures(1, &t);
    gl::BindTexture(GL_TEXTURE_2D, t);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   img.rgba.data());
    // The minifying filter below reads the mipmaps; without them the texture would be incomplete
    // and not sample as the picture.
    gl::GenerateMipmap(GL_TEXTURE_2D);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return t;
}

} // namespace

GlRenderer::GlRenderer(Window& window) : window_(window) {}

GlRenderer::~GlRenderer() {
    if (!ready_) return;
    gl::DriverAllocationScope driver;
    for (auto& [id, g] : meshes_)
        releaseMesh(g);
    for (auto& [name, t] : textures_)
        gl::DeleteTextures(1, &t);
    gl::DeleteTextures(1, &white_);
    gl::DeleteBuffers(1, &lineVbo_);
    gl::DeleteVertexArrays(1, &lineVao_);
    gl::DeleteTextures(1, &instanceTex_);
    gl::DeleteBuffers(1, &instanceVbo_);
    gl::DeleteTextures(1, &skinTex_);
    gl::DeleteBuffers(1, &skinVbo_);
    for (const Program& p : programs_)
        gl::DeleteProgram(p.id);
    releaseTarget();
}

// Calling it again after a success does nothing.
bool GlRenderer::Init(std::string& error) {
    if (ready_) return true;
    gl::DriverAllocationScope driver;
    for (int i = 0; i < ProgramCount; ++i) {
        Program& p = programs_[i];
        // The index is a set of flags: the lowest bit chooses TEXTURED, and Batched and Skinned
        // are added to it. drawMeshes adds up the same flags to find its program. The #version
        // line has to come before everything else in a shader, so the head goes first.
        const std::string head =
            std::string("#version 330 core\n") + ((i & 1) == Textured ? "#define TEXTURED 1\n" : "") +
            (i & Batched ? "#define BATCHED 1\n" : "") + (i & Skinned ? "#define SKINNED 1\n" : "");
        p.id =
            gl::BuildProgram((head + VertexShaderBody).c_str(), (head + FragmentShaderBody).c_str(), error);
        if (!p.id) return false;
        // A uniform that a variant does not use gets location -1, which GL's uniform calls ignore.
        // That lets setFrameUniforms treat all programs alike.
        auto loc = [&](const char* name) { return gl::GetUniformLocation(p.id, name); };
        p.viewProj = loc("uViewProj");
        p.tex = loc("uTex");
        p.lit = loc("uLit");
        p.lightDir = loc("uLightDir");
        p.lightColor = loc("uLightColor");
        p.ambient = loc("uAmbient");
        p.fog = loc("uFog");
        p.fogColor = loc("uFogColor");
        p.fogRange = loc("uFogRange");
        p.cameraPos = loc("uCameraPos");
        p.instances = loc("uInstances");
        p.first = loc("uFirst");
        p.skin = loc("uSkin");
    }
    // Counted in texels of four floats. An instance takes four texels, so 65536 texels, the least
    // GL 3.3 allows, hold 16384 instances.
    gl::GetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &maxTexelsInBuffer_);

    white_ = uploadTexture(Image(1, 1, {255, 255, 255, 255}));
    gl::GenBuffers(1, &instanceVbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    gl::BufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    gl::GenTextures(1, &instanceTex_);
    gl::BindTexture(GL_TEXTURE_BUFFER, instanceTex_);
    // The texture refers to the buffer object itself, so it still reads the right data after
    // StreamBuffer gives the buffer new storage. The same bytes serve as vertex attributes for
    // instanced draws and as texels for batched ones.
    gl::TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, instanceVbo_);
    gl::GenBuffers(1, &skinVbo_);
    gl::BindBuffer(GL_ARRAY_BUFFER, skinVbo_);
    gl::BufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STREAM_DRAW);
    gl::GenTextures(1, &skinTex_);
    gl::BindTexture(GL_TEXTURE_BUFFER, skinTex_);
    gl::TexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, skinVbo_);
    gl::BindTexture(GL_TEXTURE_BUFFER, 0);
    gl::GenVertexArrays(1, &lineVao_);
    gl::GenBuffers(1, &lineVbo_);
    gl::BindVertexArray(lineVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    // Only locations 0 to 2 are switched on here; drawLines relies on the instance locations
    // staying off in this vertex array.
    setVertexLayout();
    gl::BindVertexArray(0);
    ready_ = gl::GetError() == GL_NO_ERROR;
    if (!ready_) error = "OpenGL reported an error while setting up the renderer";
    return ready_;
}

// Keeps the list sorted by order; equal orders run in the sequence they were added. Drawers added
// with orders 0, 5 and 0 run as first, third, second.
int GlRenderer::AddDrawer(RenderStage stage, Drawer drawer, int order) {
    drawers_.push_back({nextDrawer_, stage, order, std::move(drawer)});
    std::stable_sort(drawers_.begin(), drawers_.end(),
                     [](const DrawerEntry& a, const DrawerEntry& b) { return a.order < b.order; });
    // The entry was stored with this value, so the number goes up only after it is returned.
    return nextDrawer_++;
}

// An id that is not in the list removes nothing.
void GlRenderer::RemoveDrawer(int id) {
    std::erase_if(drawers_, [id](const DrawerEntry& d) { return d.id == id; });
}

void GlRenderer::releaseTarget() {
    if (fbo_) gl::DeleteFramebuffers(1, &fbo_);
    if (colorRb_) gl::DeleteRenderbuffers(1, &colorRb_);
    if (depthRb_) gl::DeleteRenderbuffers(1, &depthRb_);
    // Zeroed names make a second call harmless, and fbo_ at 0 sends bindTarget back to the window.
    fbo_ = colorRb_ = depthRb_ = 0;
    targetW_ = targetH_ = 0;
}

// Replaces the off-screen target; a width or height of 0 or less returns to drawing in the window.
// The old target goes first, so after a failure the renderer draws to the window too.
bool GlRenderer::SetOffscreenTarget(int width, int height, std::string& error) {
    releaseTarget();
    if (width <= 0 || height <= 0) return true;
    gl::GenFramebuffers(1, &fbo_);
    gl::GenRenderbuffers(1, &colorRb_);
    gl::GenRenderbuffers(1, &depthRb_);
    gl::BindRenderbuffer(GL_RENDERBUFFER, colorRb_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    gl::BindRenderbuffer(GL_RENDERBUFFER, depthRb_);
    gl::RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorRb_);
    gl::FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
    bool ok = gl::CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // Goes back to the window's framebuffer, so the new one is bound only when bindTarget asks for
    // it.
    gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        releaseTarget();
        error =
            "cannot make an off-screen picture of " + std::to_string(width) + "x" + std::to_string(height);
        return false;
    }
    targetW_ = width;
    targetH_ = height;
    return true;
}

// Binds the current target and refreshes width_ and height_ from it; the viewport, the camera's
// aspect, the sky and ReadPixels all use these two.
void GlRenderer::bindTarget() {
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    if (fbo_) {
        width_ = targetW_;
        height_ = targetH_;
    } else {
        window_.DrawableSize(width_, height_);
    }
    // A drawable size of 0 would make the aspect in Draw divide by zero.
    width_ = std::max(width_, 1);
    height_ = std::max(height_, 1);
    gl::Viewport(0, 0, width_, height_);
}

// Returns the mesh's GPU copy, uploading it when the mesh is new or its version changed. It also
// stamps lastUsed, which keeps the copy from being released at the end of Draw.
GlRenderer::GpuMesh& GlRenderer::meshFor(const Mesh& mesh) {
    // An id not seen before gets an empty entry here, recognised below by its vao of 0.
    GpuMesh& g = meshes_[mesh.id()];
    g.lastUsed = frame_;
    if (g.vao && g.version == mesh.version()) return g;
    if (!g.vao) {
        gl::GenVertexArrays(1, &g.vao);
        gl::GenBuffers(1, &g.vbo);
        gl::GenBuffers(1, &g.ebo);
    }
    const auto& p = mesh.vertices();
    std::vector<Vector3> computed;
    const std::vector<Vector3>* n = &mesh.normals();
    // A normal list that does not match the vertices is replaced by computed normals. They are
    // made on a copy because the mesh is const here.
    if (n->size() != p.size()) {
        Mesh copy(mesh);
        copy.RecalculateNormals();
        computed = copy.normals();
        n = &computed;
    }
    const auto& uv = mesh.uv();
    std::vector<float> data;
    data.reserve(p.size() * FloatsPerVertex);
    for (std::size_t i = 0; i < p.size(); ++i) {
        // Vertices past the end of the uv list get (0, 0).
        Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        data.insert(data.end(), {p[i].x, p[i].y, p[i].z, (*n)[i].x, (*n)[i].y, (*n)[i].z, t.x, t.y});
    }
    // Indices out of range would read past the buffer on the GPU: drop the mesh's triangles.
    std::string why;
    const bool valid = mesh.IsValid(&why);
    if (!valid) Log::Error("not drawing " + why);
    gl::BindVertexArray(g.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // A mesh that changes keeps its buffers' storage while its size stays.
    const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(float));
    // Only an equal size reuses the storage: 24 vertices take 24 * 32 = 768 bytes, and a change to
    // 20 or 30 vertices allocates anew.
    if (bytes == g.vboBytes) {
        gl::BufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
    } else {
        gl::BufferData(GL_ARRAY_BUFFER, bytes, data.data(), GL_STATIC_DRAW);
        g.vboBytes = bytes;
    }
    setVertexLayout();
    const auto& weights = mesh.boneWeights();
    if (!weights.empty()) {
        // Bone slots as the skinned program reads them: a slot past the bind poses, and every
        // vertex without a weight, takes the renderer's own matrix, the last of the skin.
        const int own = static_cast<int>(mesh.bindposes().size());
        // With three bind poses own is 3: slots 0 to 2 stay as they are, while -1 or 7 becomes 3.
        auto slot = [own](int s) { return static_cast<float>(s >= 0 && s < own ? s : own); };
        std::vector<float> skin;
        skin.reserve(p.size() * FloatsPerSkinVertex);
        for (std::size_t i = 0; i < p.size(); ++i) {
            // Fewer weights than vertices: each remaining vertex follows the own matrix with
            // weight 1, so it still gets a position.
            if (i >= weights.size()) {
                skin.insert(skin.end(), {static_cast<float>(own), 0.f, 0.f, 0.f, 1.f, 0.f, 0.f, 0.f});
                continue;
            }
            const BoneWeight& w = weights[i];
            skin.insert(skin.end(), {slot(w.boneIndex0), slot(w.boneIndex1), slot(w.boneIndex2),
                                     slot(w.boneIndex3), w.weight0, w.weight1, w.weight2, w.weight3});
        }
        if (!g.skinVbo) gl::GenBuffers(1, &g.skinVbo);
        gl::BindBuffer(GL_ARRAY_BUFFER, g.skinVbo);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skin.size() * sizeof(float)), skin.data(),
                       GL_STATIC_DRAW);
        const GLsizei stride = FloatsPerSkinVertex * sizeof(float);
        gl::EnableVertexAttribArray(BonesAttrib);
        gl::VertexAttribPointer(BonesAttrib, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        gl::EnableVertexAttribArray(WeightsAttrib);
        gl::VertexAttribPointer(WeightsAttrib, 4, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<void*>(4 * sizeof(float)));
    }
    // The element buffer binding is stored in the vertex array, so it must be made while g.vao is
    // bound. The draw calls rely on it and never bind an index buffer themselves.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    const auto& tris = mesh.triangles();
    // An invalid mesh gets an empty index buffer and a count of 0, which drawMeshes skips.
    const auto indexBytes = valid ? static_cast<GLsizeiptr>(tris.size() * sizeof(uint32_t)) : 0;
    if (indexBytes == g.eboBytes && indexBytes > 0) {
        gl::BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexBytes, tris.data());
    } else {
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, indexBytes, valid ? tris.data() : nullptr, GL_STATIC_DRAW);
        g.eboBytes = indexBytes;
    }
    gl::BindVertexArray(0);
    g.count = valid ? static_cast<GLsizei>(tris.size()) : 0;
    // Stored for an invalid mesh as well, so its error is logged once per version and not on every
    // frame.
    g.version = mesh.version();
    // batchFor reads this to leave meshes that keep changing out of batching.
    g.changedAt = frame_;
    return g;
}

// Makes sure the repeated copy of a small mesh is up to date; false means the caller should draw
// it instanced. meshFor must have run on g first, since count and changedAt come from there.
bool GlRenderer::batchFor(const Mesh& mesh, GpuMesh& g) {
    const std::size_t n = mesh.vertices().size();
    // A mesh uploaded in frame 10 is not batched in frames 10 and 11, only from 12 on. One that
    // changes every frame therefore never pays for rebuilding 128 copies. Skinned meshes stay out,
    // as the batched layout has no bone attributes.
    if (n > static_cast<std::size_t>(MaxBatchedVertices) || !g.count || frame_ - g.changedAt < 2 ||
        !mesh.boneWeights().empty())
        return false;
    if (g.batchVao && g.batchVersion == mesh.version()) return true;
    if (!g.batchVao) {
        gl::GenVertexArrays(1, &g.batchVao);
        gl::GenBuffers(1, &g.batchVbo);
        gl::GenBuffers(1, &g.batchEbo);
    }
    // The mesh's vertices as meshFor lays them out, then the copy number.
    std::vector<float> data;
    // Nine floats per vertex: a mesh of 24 vertices needs 24 * 9 * 128 = 27648 floats.
    data.reserve(n * (FloatsPerVertex + 1) * BatchCopies);
    const auto& p = mesh.vertices();
    const auto& uv = mesh.uv();
    std::vector<Vector3> computed;
    const std::vector<Vector3>* nn = &mesh.normals();
    // The same fallback as in meshFor, so a mesh is lit alike whether batched or instanced.
    if (nn->size() != n) {
        Mesh copy(mesh);
        copy.RecalculateNormals();
        computed = copy.normals();
        nn = &computed;
    }
    for (int c = 0; c < BatchCopies; ++c)
        for (std::size_t i = 0; i < n; ++i) {
            Vector2 t = i < uv.size() ? uv[i] : Vector2{};
            data.insert(data.end(), {p[i].x, p[i].y, p[i].z, (*nn)[i].x, (*nn)[i].y, (*nn)[i].z, t.x, t.y,
                                     static_cast<float>(c)});
        }
    std::vector<uint32_t> idx;
    const auto& tris = mesh.triangles();
    idx.reserve(tris.size() * BatchCopies);
    // Each copy's indices move past the vertices of the copies before it: with 24 vertices, index
    // 5 of copy 2 becomes 53. As the copies lie one after another, drawing the first part of the
    // index buffer draws just that many copies.
    for (int c = 0; c < BatchCopies; ++c)
        for (uint32_t t : tris)
            idx.push_back(t + static_cast<uint32_t>(c * n));
    gl::BindVertexArray(g.batchVao);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.batchVbo);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                   GL_STATIC_DRAW);
    // 36 bytes a vertex: the layout of setVertexLayout with the copy number added at byte 32, so
    // that function's 32-byte stride cannot be used here.
    const GLsizei stride = (FloatsPerVertex + 1) * sizeof(float);
    for (GLuint a = 0; a < 3; ++a)
        gl::EnableVertexAttribArray(a);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    gl::EnableVertexAttribArray(CopyAttrib);
    gl::VertexAttribPointer(CopyAttrib, 1, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<void*>(8 * sizeof(float)));
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.batchEbo);
    gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(uint32_t)),
                   idx.data(), GL_STATIC_DRAW);
    gl::BindVertexArray(0);
    g.batchVersion = mesh.version();
    return true;
}

// Deletes both sets of buffers and leaves the entry empty, ready for meshFor to fill again.
// batchVao stands for all three batch objects, which are made together.
void GlRenderer::releaseMesh(GpuMesh& g) {
    if (g.batchVao) {
        gl::DeleteVertexArrays(1, &g.batchVao);
        gl::DeleteBuffers(1, &g.batchVbo);
        gl::DeleteBuffers(1, &g.batchEbo);
        g.batchVao = 0;
    }
    if (!g.vao) return;
    gl::DeleteVertexArrays(1, &g.vao);
    gl::DeleteBuffers(1, &g.vbo);
    gl::DeleteBuffers(1, &g.ebo);
    if (g.skinVbo) gl::DeleteBuffers(1, &g.skinVbo);
    // Besides the names this clears the version and the byte counts; a stale byte count would make
    // the next upload write into a buffer that has no storage.
    g = {};
}

// Returns the texture for a name, uploading it at first use; an empty name gives the white texel.
// It can leave another texture bound, so callers bind the result themselves.
GLuint GlRenderer::TextureFor(std::string_view name) {
    if (name.empty()) return white_;
    gl::DriverAllocationScope driver;
    // Any change in the library drops every cached texture, and each is uploaded again when next
    // asked for. That also replaces placeholders whose picture has since been registered.
    if (textureRevision_ != TextureLibrary::revision()) {
        for (auto& [n, t] : textures_)
            gl::DeleteTextures(1, &t);
        textures_.clear();
        textureRevision_ = TextureLibrary::revision();
    }
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    const Image* registered = TextureLibrary::Find(name);
    // A missing or empty picture gets a placeholder made from its name. It is cached like a real
    // one, so it is not made again each frame.
    GLuint t = registered && !registered->empty() ? uploadTexture(*registered)
                                                  : uploadTexture(MakePlaceholderTexture(name));
    // The key is a string of its own because the caller's view may not outlive this call.
    textures_.emplace(std::string(name), t);
    return t;
}

// Uniform values belong to each program, so all the programs are filled, whichever of them the
// groups will use. It leaves the last program current, so callers must select their own
// afterwards.
void GlRenderer::setFrameUniforms(const FrameInfo& info, bool lit) {
    const RenderView& v = *info.view;
    for (const Program& p : programs_) {
        gl::UseProgram(p.id);
        gl::UniformMatrix4fv(p.viewProj, 1, GL_FALSE, info.viewProjection.m);
        // Units 0, 1 and 2 must agree with the ActiveTexture calls in drawMeshes. The samplers
        // need separate units because a 2D and a buffer sampler may not share one in a draw.
        gl::Uniform1i(p.tex, 0);
        gl::Uniform1i(p.instances, 1);
        gl::Uniform1i(p.skin, 2);
        gl::Uniform1i(p.lit, lit ? 1 : 0);
        Vector3 l = v.lightDirection;
        gl::Uniform3f(p.lightDir, l.x, l.y, l.z);
        // With no light the colour is black, so the diffuse part adds nothing and only the ambient
        // light remains.
        Color lc = v.hasLight ? v.lightColor : Color::black();
        gl::Uniform3f(p.lightColor, lc.r, lc.g, lc.b);
        gl::Uniform3f(p.ambient, v.ambient.r, v.ambient.g, v.ambient.b);
        gl::Uniform1i(p.fog, v.fog ? 1 : 0);
        gl::Uniform3f(p.fogColor, v.fogColor.r, v.fogColor.g, v.fogColor.b);
        gl::Uniform2f(p.fogRange, v.fogStart, v.fogEnd);
        gl::Uniform3f(p.cameraPos, v.position.x, v.position.y, v.position.z);
    }
}

// Works in three steps: split the list into groups and a drawing order, write the instances in
// that order, then issue the calls. keepOrder is for blended surfaces, whose given order must
// survive.
void GlRenderer::drawMeshes(const std::vector<MeshDraw>& draws, const FrameInfo& info, bool keepOrder) {
    if (draws.empty()) return;
    setFrameUniforms(info, true);
    gl::ActiveTexture(GL_TEXTURE0);

    // Runs of the same mesh, texture and facing (the list is sorted so) share one draw call.
    // Round primitives small on screen draw a low-detail copy: a run's draws of each detail
    // level go in a call of their own, or, where the order counts (blended surfaces), the run
    // splits where the detail changes.
    groups_.clear();
    order_.clear();
    for (std::size_t i = 0; i < draws.size();) {
        std::size_t end = i + 1;
        while (end < draws.size() && sameBatch(draws[i], draws[end]))
            ++end;
        // Entry 0 is the mesh itself; the loop below fills the others with its low-detail copies.
        const Mesh* meshAt[Mesh::LowDetailLevels + 1] = {draws[i].mesh};
        for (int level = 1; level <= Mesh::LowDetailLevels; ++level)
            meshAt[level] = Mesh::LowDetailOf(draws[i].mesh, level);
        // Without a first low-detail copy the whole run is one group. Runs of 5 and 3 draws give
        // groups starting at 0 and 5 in order_.
        if (!meshAt[1]) {
            groups_.push_back({draws[i].mesh, order_.size(), end - i, i});
            for (std::size_t k = i; k < end; ++k)
                order_.push_back(k);
        } else if (keepOrder) {
            for (std::size_t k = i; k < end; ++k) {
                const Mesh* mesh = meshAt[DetailLevelOnScreen(draws[k], *info.view, info.height)];
                // A new group starts at a new run or a change of mesh. Draws with four
                // different-looking detail steps 0, 0, 1, 0 therefore give three groups of 2, 1
                // and 1, still in the given order.
                if (groups_.empty() || groups_.back().run != i || groups_.back().mesh != mesh)
                    groups_.push_back({mesh, order_.size(), 0, i});
                ++groups_.back().count;
                order_.push_back(k);
            }
        } else {
            // The detail level is worked out once per draw and kept, as the loop over the levels
            // goes through the run several times.
            detailScratch_.assign(end - i, 0);
            for (std::size_t k = i; k < end; ++k)
                detailScratch_[k - i] =
                    static_cast<char>(DetailLevelOnScreen(draws[k], *info.view, info.height));
            for (char level = 0; level <= Mesh::LowDetailLevels; ++level) {
                // Levels that draw the same mesh (a mesh's own copies may skip some) share a call.
                const Mesh* mesh = meshAt[static_cast<int>(level)];
                // If levels 1 and 2 share a mesh, level 1 has already collected the draws of both;
                // without this check they would be drawn twice.
                if (std::find(meshAt, meshAt + level, mesh) != meshAt + level) continue;
                const std::size_t first = order_.size();
                for (std::size_t k = i; k < end; ++k)
                    if (meshAt[static_cast<int>(detailScratch_[k - i])] == mesh) order_.push_back(k);
                // Near first: the depth test then spares the shading of what lies behind.
                std::sort(
                    order_.begin() + static_cast<std::ptrdiff_t>(first), order_.end(),
                    [&](std::size_t a, std::size_t b) { return draws[a].viewDepth < draws[b].viewDepth; });
                // A level that no draw uses gets no group.
                if (order_.size() > first) groups_.push_back({mesh, first, order_.size() - first, i});
            }
        }
        i = end;
    }

    instanceScratch_.clear();
    instanceScratch_.reserve(draws.size() * FloatsPerInstance);
    skinScratch_.clear();
    // Instances are written in the sequence of order_, so a group's first and count index the
    // instance buffer directly.
    for (std::size_t k : order_) {
        const MeshDraw& d = draws[k];
        const Matrix4x4& m = d.localToWorld;
        const Color c = d.material->drawnColor();
        if (d.skin) {
            // A skinned instance names where its matrices start in the skin buffer.
            const float base = static_cast<float>(skinScratch_.size() / 4);
            // Each matrix takes three texels, its bottom row being left out. After a skin of 20
            // matrices the next instance starts at texel 60.
            for (int b = 0; b < d.skinCount; ++b) {
                const Matrix4x4& s = d.skin[b];
                skinScratch_.insert(skinScratch_.end(),
                                    {s(0, 0), s(0, 1), s(0, 2), s(0, 3), s(1, 0), s(1, 1), s(1, 2), s(1, 3),
                                     s(2, 0), s(2, 1), s(2, 2), s(2, 3)});
            }
            // Only the first number of the rows is read by the skinned program. The model matrix
            // is not sent, so the skin matrices themselves must lead to world space.
            instanceScratch_.insert(instanceScratch_.end(),
                                    {base, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.r, c.g, c.b, c.a});
            continue;
        }
        instanceScratch_.insert(instanceScratch_.end(),
                                {m(0, 0), m(0, 1), m(0, 2), m(0, 3), m(1, 0), m(1, 1), m(1, 2), m(1, 3),
                                 m(2, 0), m(2, 1), m(2, 2), m(2, 3), c.r, c.g, c.b, c.a});
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    gl::StreamBuffer(GL_ARRAY_BUFFER, instanceBytes_, instanceScratch_.data(),
                     static_cast<GLsizeiptr>(instanceScratch_.size() * sizeof(float)));
    gl::ActiveTexture(GL_TEXTURE1);
    gl::BindTexture(GL_TEXTURE_BUFFER, instanceTex_);
    // At 65536 texels this allows 21845 matrices over all the draws of one call. If they do not
    // fit, every skinned group of the call is skipped and the other meshes still draw.
    const bool skinFits = static_cast<GLint>(skinScratch_.size() / 4) <= maxTexelsInBuffer_;
    if (!skinScratch_.empty()) {
        if (skinFits) {
            gl::BindBuffer(GL_ARRAY_BUFFER, skinVbo_);
            gl::StreamBuffer(GL_ARRAY_BUFFER, skinBytes_, skinScratch_.data(),
                             static_cast<GLsizeiptr>(skinScratch_.size() * sizeof(float)));
        } else if (!skinTooBigReported_) {
            skinTooBigReported_ = true;
            Log::Error("not drawing the skinned meshes: their bones outgrow the GPU's buffer");
        }
        gl::ActiveTexture(GL_TEXTURE2);
        gl::BindTexture(GL_TEXTURE_BUFFER, skinTex_);
    }
    // TextureFor and the binds below act on the active unit, so unit 0 has to be current again
    // before the groups are drawn.
    gl::ActiveTexture(GL_TEXTURE0);

    GLuint boundTex = 0;
    GLenum face = 0;
    // None of these starting values can match a real one, so the first group sets everything it
    // needs; later groups change only what differs.
    int program = -1;
    for (const Group& group : groups_) {
        // The first draw of the run speaks for all of it: sameBatch made sure that texture, facing
        // and the presence of a skin agree.
        const MeshDraw& d = draws[group.run];
        GpuMesh& g = meshFor(*group.mesh);
        if (!g.count) continue;
        const bool skinned = d.skin != nullptr;
        if (skinned && !skinFits) continue;
        const std::string& picture = d.material->mainTexture();
        // A batched draw reads its instances as texels, so the group's end must lie within the
        // buffer texture limit; otherwise it draws instanced. batchFor is asked last because it
        // may build buffers.
        const bool batched = !skinned && group.count >= MinBatched &&
                             static_cast<GLint>((group.first + group.count) * 4) <= maxTexelsInBuffer_ &&
                             batchFor(*group.mesh, g);
        const int want =
            (picture.empty() ? Plain : Textured) + (batched ? Batched : 0) + (skinned ? Skinned : 0);
        if (want != program) {
            gl::UseProgram(programs_[want].id);
            program = want;
        }
        if ((want & 1) == Textured) {
            GLuint tex = TextureFor(picture);
            if (tex != boundTex) {
                gl::BindTexture(GL_TEXTURE_2D, tex);
                boundTex = tex;
            }
        }
        // The facing test comes from the model matrix: a mirrored one turns the triangles round,
        // and culling would otherwise remove their visible side.
        GLenum facing = clip::FrontFace(d.mirrored);
        if (facing != face) {
            gl::FrontFace(facing);
            face = facing;
        }
        stats_.meshDraws += static_cast<int>(group.count);
        if (batched) {
            gl::BindVertexArray(g.batchVao);
            // A group of 300 takes three calls of 128, 128 and 44 copies, with uFirst at
            // group.first plus 0, 128 and 256. For a mesh of 36 indices the last call draws 36 *
            // 44 = 1584.
            for (std::size_t n = 0; n < group.count; n += BatchCopies) {
                const std::size_t copies = std::min<std::size_t>(BatchCopies, group.count - n);
                gl::Uniform1i(programs_[want].first, static_cast<GLint>(group.first + n));
                gl::DrawElements(GL_TRIANGLES, g.count * static_cast<GLsizei>(copies), GL_UNSIGNED_INT,
                                 nullptr);
                ++stats_.drawCalls;
            }
            continue;
        }
        gl::BindVertexArray(g.vao);
        // meshFor or batchFor may have bound another buffer, and setInstanceLayout records
        // whichever one is bound.
        gl::BindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        // OpenGL 3.3 draw calls take no first instance, so the attribute pointers are moved to the
        // group's start instead.
        setInstanceLayout(group.first);
        gl::DrawElementsInstanced(GL_TRIANGLES, g.count, GL_UNSIGNED_INT, nullptr,
                                  static_cast<GLsizei>(group.count));
        ++stats_.drawCalls;
    }
    gl::BindVertexArray(0);
    // The last group may have been mirrored; whatever draws next expects clockwise front faces.
    gl::FrontFace(GL_CW);
}

void GlRenderer::drawLines(const FrameInfo& info) {
    const RenderView& v = *info.view;
    if (v.lines.empty()) return;
    // Each segment becomes a band of the line's width turned toward the camera.
    lineScratch_.clear();
    std::vector<std::pair<GLint, GLsizei>> ranges;
    for (const LineDraw& line : v.lines) {
        GLint first = static_cast<GLint>(lineScratch_.size() / FloatsPerVertex);
        const float half = line.width * 0.5f;
        // A line with fewer than two points has no segments and ends up with an empty range.
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
            Vector3 a = line.points[i], b = line.points[i + 1];
            Vector3 toCam = v.position - (a + b) * 0.5f;
            // The side is at right angles to both the segment and the way to the camera. For a
            // segment from (0, 0, 0) to (1, 0, 0), a camera at (0.5, 0, -10) and a width of 0.2,
            // it is (0, 0.1, 0), and the band reaches 0.1 to each side.
            Vector3 side = Vector3::Cross(b - a, toCam).Normalized() * half;
            // No width on screen, as with a line width of 0: the segment is left out.
            if (side.SqrMagnitude() == 0.f) continue;
            Vector3 q[6] = {a - side, a + side, b - side, b - side, a + side, b + side};
            for (Vector3 p : q)
                lineScratch_.insert(lineScratch_.end(), {p.x, p.y, p.z, 0.f, 1.f, 0.f, 0.f, 0.f});
        }
        GLsizei count = static_cast<GLsizei>(lineScratch_.size() / FloatsPerVertex) - first;
        // Empty ranges are kept too, so that entry i still belongs to line i when the colours are
        // looked up.
        ranges.emplace_back(first, count);
    }
    if (lineScratch_.empty()) return;
    setFrameUniforms(info, false);
    // The rows set below form the identity matrix, since the band's corners are already in world
    // space.
    gl::UseProgram(programs_[Plain].id);
    // The line array has no instance attributes: constant values stand in for them.
    for (GLuint r = 0; r < 3; ++r)
        gl::VertexAttrib4f(RowAttrib + r, r == 0, r == 1, r == 2, 0.f);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, white_);
    // A band's winding depends on how it lies to the camera, so either side may face it. Culling
    // is switched on again at the end.
    gl::Disable(GL_CULL_FACE);
    gl::BindVertexArray(lineVao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    gl::StreamBuffer(GL_ARRAY_BUFFER, lineBytes_, lineScratch_.data(),
                     static_cast<GLsizeiptr>(lineScratch_.size() * sizeof(float)));
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (!ranges[i].second) continue;
        Color c = v.lines[i].color;
        // The colour is a constant attribute rather than vertex data, which is why each line needs
        // a draw call of its own.
        gl::VertexAttrib4f(ColorAttrib, c.r, c.g, c.b, c.a);
        gl::DrawArrays(GL_TRIANGLES, ranges[i].first, ranges[i].second);
        ++stats_.lineDraws;
        ++stats_.drawCalls;
    }
    gl::BindVertexArray(0);
    gl::Enable(GL_CULL_FACE);
}

void GlRenderer::runDrawers(RenderStage stage, const FrameInfo& info) {
    // Copy: a drawer may add or remove drawers.
    auto list = drawers_;
    // Because the list is a copy, a drawer removed by another during the stage still runs this
    // once, and one added waits for the next stage that asks for it.
    for (auto& d : list)
        if (d.stage == stage) {
            d.fn(info);
            // A drawer may have bound a framebuffer or viewport of its own; the next one and the
            // stages after it need the frame's target back.
            bindTarget();
        }
}

void GlRenderer::Draw() {
    if (!ready_) return;
    ++frame_;
    stats_ = {};
    // Drawers run outside the driver scopes: their own allocations stay checked.
    std::optional<gl::DriverAllocationScope> driver(std::in_place);
    // The size must be known first: the screen size, the aspect and the frame info below are all
    // taken from it.
    bindTarget();
    Screen::SetSize(width_, height_);

    FrameInfo info;
    info.width = width_;
    info.height = height_;
    info.frame = frame_;
    Camera* camera = Camera::main(world());
    // Without a camera the picture is cleared to black and no meshes or lines are drawn, but the
    // drawers still run, so they must cope with a frame that has no view set.
    if (camera) {
        // Set before CollectView so that the collected view already has the target's proportions.
        camera->aspect = static_cast<float>(width_) / static_cast<float>(height_);
        CollectView(*camera, view_);
        info.view = &view_;
        info.viewMatrix = clip::ViewMatrix(view_.worldToCamera);
        info.projectionMatrix = clip::Projection(view_);
        // The rightmost matrix applies first: world to camera, then camera to clip space.
        info.viewProjection = info.projectionMatrix * info.viewMatrix;
        stats_.culled = view_.culled;
    }

    // A scissor or a closed depth mask left on by a drawer in the last frame would restrict the
    // clear below.
    gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
    GLbitfield clear = GL_DEPTH_BUFFER_BIT;
    Color bg = camera ? view_.clearColor : Color::black();
    // Skybox and SolidColor clear colour and depth, Nothing clears neither, and any other flag
    // clears depth alone. Without a camera both are cleared.
    if (!camera || view_.clearFlags == CameraClearFlags::Skybox ||
        view_.clearFlags == CameraClearFlags::SolidColor)
        clear |= GL_COLOR_BUFFER_BIT;
    if (camera && view_.clearFlags == CameraClearFlags::Nothing) clear = 0;
    gl::ClearColor(bg.r, bg.g, bg.b, 1.f);
    if (clear) gl::Clear(clear);
    // With equal colours the plain clear already gives the right sky, so the bands are skipped.
    if (camera && view_.clearFlags == CameraClearFlags::Skybox && !(view_.skyTop == view_.clearColor))
        drawSkyGradient();

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::CullFace(GL_BACK);
    gl::FrontFace(GL_CW);
    gl::Disable(GL_BLEND);
    if (camera) {
        drawMeshes(view_.opaque, info, false);
        drawLines(info);
    }
    driver.reset();
    runDrawers(RenderStage::AfterOpaque, info);
    driver.emplace();

    // The drawers before may have left these states changed, so they are set again rather than
    // assumed.
    gl::Enable(GL_DEPTH_TEST);
    gl::Enable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has factors of its own so that an opaque target stays opaque: alpha 0.5 over 1 gives
    // 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the opaque depth but do not write theirs, so one
    // does not hide another drawn after it.
    gl::DepthMask(GL_FALSE);
    if (camera) drawMeshes(view_.transparent, info, true);
    gl::DepthMask(GL_TRUE);
    driver.reset();
    runDrawers(RenderStage::AfterTransparent, info);
    driver.emplace();

    // The overlay lies over the whole picture, whatever depth the scene left behind.
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    driver.reset();
    runDrawers(RenderStage::Overlay, info);
    driver.emplace();
    gl::Disable(GL_BLEND);
    gl::UseProgram(0);

    // Meshes nobody drew for a while (freed, or long out of view) give their GPU copies back.
    if (frame_ % 600 == 0)
        for (auto it = meshes_.begin(); it != meshes_.end();) {
            // At frame 1200 this releases the meshes last used before frame 600. As it runs every
            // 600 frames, an unused copy can stay for nearly twice that long.
            if (frame_ - it->second.lastUsed > 600) {
                releaseMesh(it->second);
                it = meshes_.erase(it);
            } else {
                ++it;
            }
        }
    if (GLenum e = gl::GetError(); e != GL_NO_ERROR) {
        // The count lasts for the life of the process, so an error repeated every frame is logged
        // five times at most.
        static int reported = 0;
        if (reported++ < 5) Log::Error("OpenGL error " + std::to_string(e) + " while drawing a frame");
    }
}

// The upper part of the picture fades from the zenith colour down to the horizon's, in bands
// cleared under a scissor: no program, no texture, a few dozen cheap clears.
void GlRenderer::drawSkyGradient() {
    constexpr int Bands = 32;
    const int fadeRows = height_ * 6 / 10; // the horizon colour takes over below this
    gl::Enable(GL_SCISSOR_TEST);
    for (int b = 0; b < Bands; ++b) {
        // At a height of 600 the fade covers 360 rows: band 0 is rows 0 to 11 and band 31 rows 348
        // to 360. Multiplying before dividing spreads the remainder, so the bands meet without
        // gaps.
        const int y0 = fadeRows * b / Bands, y1 = fadeRows * (b + 1) / Bands;
        // A very low picture has fewer fade rows than bands, which leaves some bands empty.
        if (y1 <= y0) continue;
        // The colour is taken at the band's middle: t is 0.5 / 32 for the first band, almost the
        // zenith colour, and 31.5 / 32 for the last.
        const float t = (static_cast<float>(b) + 0.5f) / Bands;
        const Color c = Color::Lerp(view_.skyTop, view_.clearColor, t);
        // GL's rows count from the bottom.
        gl::Scissor(0, height_ - y1, width_, y1 - y0);
        gl::ClearColor(c.r, c.g, c.b, 1.f);
        gl::Clear(GL_COLOR_BUFFER_BIT);
    }
    gl::Disable(GL_SCISSOR_TEST);
}

// Reads the target at the size of the last bindTarget, so call it after Draw and before the target
// changes.
Image GlRenderer::ReadPixels() const {
    Image img(width_, height_);
    gl::BindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The window's picture is in the back buffer only until the buffers are swapped.
    if (!fbo_) gl::ReadBuffer(GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.rgba.data());
    // Alpha is set to opaque so that whatever blending left in the target does not show through in
    // the image.
    for (std::size_t i = 3; i < img.rgba.size(); i += 4)
        img.rgba[i] = 255;
    // GL's rows start at the bottom.
    img.FlipVertically();
    return img;
}

// Blocks until GL has carried out every command given so far.
void GlRenderer::Finish() const {
    gl::Finish();
}

} // namespace engine
