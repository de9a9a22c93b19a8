#pragma once
// Draws the particles of every enabled particle system that has any (playing, or a stopped
// one still showing its last particles) at the renderer's AfterTransparent stage: one quad
// per particle facing the camera, `size` wide, of the particle's colour, as a soft disc.
// Depth-tested against the scene, not written; blended far to near.
#include "engine/core/World.h"
#include "engine/window/GlRenderer.h"

#include <string>
#include <vector>

namespace engine {

class ParticleDrawer {
public:
    // The world and the renderer must outlive the drawer.
    ParticleDrawer(World& world, GlRenderer& renderer);
    ~ParticleDrawer();
    ParticleDrawer(const ParticleDrawer&) = delete;
    ParticleDrawer& operator=(const ParticleDrawer&) = delete;

    bool Init(std::string& error);
    // Particles drawn in the last frame.
    int drawn() const { return drawn_; }

private:
    void draw(const FrameInfo& info);

    World& world_;
    GlRenderer& renderer_;
    int drawerId_ = 0;
    bool ready_ = false;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    GLsizeiptr vboBytes_ = 0;
    GLint uViewProj_ = -1;
    int drawn_ = 0;
    std::vector<float> vertices_;
    struct Sorted {
        float depth;
        Vector3 position;
        float size;
        Color color;
        Vector3 stretch; // world travel the streak covers; zero for a square
    };
    std::vector<Sorted> sorted_;
};

} // namespace engine
