/*
 * Draws the particles of the world's active systems as camera-facing quads, all in one draw call.
 * The constructor registers draw() with the renderer, and draw() does nothing until Init has built
 * the shader program and the vertex layout. Each frame it gathers the visible particles into
 * sorted_, orders them far to near, expands them into vertices_ and streams that to the GPU. Both
 * vectors are members so their memory is reused from frame to frame.
 */
#include "engine/window/ParticleDrawer.h"

#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace engine {

namespace {

const char* ParticleVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// aCorner runs from -1 to 1 over the quad, so its length is the distance from the centre: opaque
// up to 0.55, half faded at 0.775, gone at 1. The quad's corners, at about 1.41, are discarded,
// which leaves a disc.
const char* ParticleFragmentShader = R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float fade = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (fade <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * fade);
}
)";

// Must match the shader's inputs, the offsets in Init and what corner() appends in draw(): 3 + 2 +
// 4 floats, 36 bytes a vertex.
constexpr int FloatsPerVertex = 9; // position, corner, colour

} // namespace

ParticleDrawer::ParticleDrawer(World& world, GlRenderer& renderer) : world_(world), renderer_(renderer) {
    drawerId_ =
        renderer_.AddDrawer(RenderStage::AfterTransparent, [this](const FrameInfo& info) { draw(info); });
}

ParticleDrawer::~ParticleDrawer() {
    // The registered callback holds `this`, so it has to go before the members do.
    renderer_.RemoveDrawer(drawerId_);
    if (!ready_) return;
    gl::DriverAllocationScope driver;
    gl::DeleteBuffers(1, &vbo_);
    gl::DeleteVertexArrays(1, &vao_);
    gl::DeleteProgram(program_);
}

bool ParticleDrawer::Init(std::string& error) {
    if (ready_) return true;
    gl::DriverAllocationScope driver;
    program_ = gl::BuildProgram(ParticleVertexShader, ParticleFragmentShader, error);
    if (!program_) return false;
    uViewProj_ = gl::GetUniformLocation(program_, "uViewProj");
    gl::GenVertexArrays(1, &vao_);
    gl::GenBuffers(1, &vbo_);
    gl::BindVertexArray(vao_);
    // Each VertexAttribPointer call records the buffer bound at that moment, so the buffer is
    // bound before the attributes are described.
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = FloatsPerVertex * sizeof(float);
    gl::EnableVertexAttribArray(0);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    gl::EnableVertexAttribArray(1);
    gl::VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::EnableVertexAttribArray(2);
    gl::VertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(5 * sizeof(float)));
    gl::BindVertexArray(0);
    ready_ = gl::GetError() == GL_NO_ERROR;
    if (!ready_) error = "OpenGL reported an error while setting up the particle drawer";
    return ready_;
}

void ParticleDrawer::draw(const FrameInfo& info) {
    // Reset first, so a frame that returns early reports zero.
    drawn_ = 0;
    if (!ready_ || !info.view) return;
    const RenderView& v = *info.view;
    const Vector3 right = v.rotation * Vector3::right();
    const Vector3 up = v.rotation * Vector3::up();
    const Vector3 forward = v.rotation * Vector3::forward();

    sorted_.clear();
    const auto& systems = world_.registry<ParticleSystem>();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        ParticleSystem* ps = systems.at(i);
        if (!ps || !ps->isActiveAndEnabled() || ps->particleCount() == 0) continue;
        for (const Particle& p : ps->particles()) {
            if (p.size <= 0.f || p.color.a <= 0.f) continue;
            Vector3 w = ps->WorldPosition(p);
            // Distance along the view direction, not from the camera's position; this is both the
            // near-plane test and the sort key.
            float depth = Vector3::Dot(w - v.position, forward);
            if (!v.orthographic && depth < v.nearClip) continue;
            Vector3 stretch;
            if (ps->velocityStretch > 0.f) {
                // The quad is built in world space, so the velocity of a locally simulated system
                // is turned into world space first.
                const Vector3 vel = ps->simulationSpace == ParticleSimulationSpace::World
                                        ? p.velocity
                                        : ps->transform()->TransformDirection(p.velocity);
                stretch = vel * ps->velocityStretch;
            }
            sorted_.push_back({depth, w, p.size, p.color, stretch});
        }
    }
    if (sorted_.empty()) return;
    // Blending needs the farthest first. One list for all systems lets overlapping systems mix
    // correctly by depth.
    std::sort(sorted_.begin(), sorted_.end(),
              [](const Sorted& a, const Sorted& b) { return a.depth > b.depth; });

    vertices_.clear();
    vertices_.reserve(sorted_.size() * 6 * FloatsPerVertex);
    for (const Sorted& s : sorted_) {
        Vector3 r = right * (s.size * 0.5f), u = up * (s.size * 0.5f);
        // A streak: as long as its travel, as wide as its size, its face turned to the camera.
        if (const float len = s.stretch.Magnitude(); len > 1e-6f) {
            const Vector3 along = s.stretch / len;
            const Vector3 across = Vector3::Cross(forward, along);
            // A streak pointing almost straight along the view has no usable sideways axis; it
            // stays a plain square.
            if (across.SqrMagnitude() > 1e-8f) {
                r = across.Normalized() * (s.size * 0.5f);
                // Half the size plus half the travel: size 2 moving 6 units a second with a
                // stretch of 0.5 gives a travel of 3, so u is 2.5 long and the streak is 5 by 2.
                u = along * (s.size * 0.5f + len * 0.5f);
            }
        }
        const Color c = s.color;
        auto corner = [&](float cx, float cy) {
            Vector3 p = s.position + r * cx + u * cy;
            vertices_.insert(vertices_.end(), {p.x, p.y, p.z, cx, cy, c.r, c.g, c.b, c.a});
        };
        corner(-1, -1);
        corner(-1, 1);
        corner(1, 1);
        corner(-1, -1);
        corner(1, 1);
        corner(1, -1);
    }
    drawn_ = static_cast<int>(sorted_.size());

    gl::DriverAllocationScope driver;
    gl::Enable(GL_DEPTH_TEST);
    // Particles are hidden by the scene but do not hide each other. The mask is turned back on at
    // the end, since it would also block later depth writes and depth clears.
    gl::DepthMask(GL_FALSE);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage adds up: 0.5 over 0.5 gives 0.75,
    // where the colour factors would give 0.5.
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::UseProgram(program_);
    gl::UniformMatrix4fv(uViewProj_, 1, GL_FALSE, info.viewProjection.m);
    gl::BindVertexArray(vao_);
    gl::BindBuffer(GL_ARRAY_BUFFER, vbo_);
    gl::StreamBuffer(GL_ARRAY_BUFFER, vboBytes_, vertices_.data(),
                     static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)));
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / FloatsPerVertex));
    gl::BindVertexArray(0);
    gl::DepthMask(GL_TRUE);
}

} // namespace engine
