// The windowed front-end: the space conversion, and the real lumbo binary drawing the boot
// scene under a virtual X server.
#include "content/scenes/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/ClipSpace.h"
#endif

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct RunResult {
    int status = -1;
    std::string err;
};

RunResult run(const std::string& command) {
    fs::path errFile = fs::temp_directory_path() / ("lumbo-window-err-" + std::to_string(::getpid()));
    RunResult r;
    int st = std::system((command + " >/dev/null 2>" + errFile.string()).c_str());
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(errFile);
    std::stringstream ss;
    ss << f.rdbuf();
    r.err = ss.str();
    fs::remove(errFile);
    return r;
}

bool onPath(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

// A fresh folder, removed when the test ends however it ends.
struct TempDir {
    std::string path;
    TempDir() {
        char tmpl[] = "/tmp/lumbo-window-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() { fs::remove_all(path); }
};

int channelGap(Rgba8 a, Rgba8 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The screen rectangle (pixels, rows from the top) a world box may cover; everything when a
// corner is behind the camera.
struct Rect {
    float x0, y0, x1, y1;
    bool Contains(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
Rect screenRect(const Camera& cam, const Bounds& b, int w, int h) {
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = 0; i < 8; ++i) {
        Vector3 c{i & 1 ? b.max().x : b.min().x, i & 2 ? b.max().y : b.min().y,
                  i & 4 ? b.max().z : b.min().z};
        Vector3 v = cam.WorldToViewportPoint(c);
        if (v.z <= cam.nearClipPlane) return {-1e9f, -1e9f, 1e9f, 1e9f};
        float x = v.x * static_cast<float>(w), y = (1.f - v.y) * static_cast<float>(h);
        r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
    }
    const float margin = 2.f;
    return {r.x0 - margin, r.y0 - margin, r.x1 + margin, r.y1 + margin};
}

} // namespace

#ifdef LUMBO_HAS_WINDOW
TEST(ClipSpace, KeepsRightOnTheRightAndFrontFacesClockwise) {
    RenderView v;
    v.aspect = 1.5f;
    v.nearClip = 0.5f;
    v.farClip = 50.f;
    Matrix4x4 engineView; // camera at the origin looking along +z
    Matrix4x4 vp = clip::Projection(v) * clip::ViewMatrix(engineView);
    auto ndc = [&](Vector3 world) { return vp.MultiplyPoint(world); };

    EXPECT_GT(ndc({1, 0, 5}).x, 0.f);
    EXPECT_GT(ndc({0, 1, 5}).y, 0.f);
    EXPECT_NEAR(ndc({0, 0, 0.5f}).z, -1.f, 1e-4f);
    EXPECT_NEAR(ndc({0, 0, 50.f}).z, 1.f, 1e-3f);

    // The cube's face toward the camera (-z) must come out with the winding GL is told is front.
    auto cube = Mesh::CreatePrimitive(PrimitiveType::Cube);
    auto screenWinding = [&](const Matrix4x4& model, Vector3 facing) {
        const auto& p = cube->vertices();
        const auto& n = cube->normals();
        const auto& t = cube->triangles();
        for (std::size_t i = 0; i < t.size(); i += 3) {
            if (n[t[i]] != facing) continue;
            Vector3 a = ndc(model.MultiplyPoint3x4(p[t[i]])), b = ndc(model.MultiplyPoint3x4(p[t[i + 1]])),
                    c = ndc(model.MultiplyPoint3x4(p[t[i + 2]]));
            float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            return area < 0 ? GL_CW : GL_CCW;
        }
        return GL_NONE;
    };
    Matrix4x4 plain = Matrix4x4::Translate({0, 0, 5});
    EXPECT_EQ(screenWinding(plain, Vector3::back()), static_cast<GLenum>(clip::FrontFace(false)));
    // Mirrored in x, the face toward the camera is still the -z one, wound the other way.
    Matrix4x4 mirrored = plain * Matrix4x4::Scale({-1, 1, 1});
    EXPECT_LT(mirrored.Determinant3x3(), 0.f);
    EXPECT_EQ(screenWinding(mirrored, Vector3::back()), static_cast<GLenum>(clip::FrontFace(true)));
}
#endif

TEST(WindowCommand, WithoutADisplayExitsWithStatusTwoAndStartsNothing) {
    TempDir tmp;
    const std::string& dir = tmp.path;
    fs::path data = fs::path(dir) / "data";
    RunResult r = run("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 " + std::string(LUMBO_BINARY) +
                      " --screenshot " + dir + "/shot.png --data-dir " + data.string());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("lumbo: ", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_FALSE(fs::exists(data)); // the game was never started
    EXPECT_FALSE(fs::exists(fs::path(dir) / "shot.png"));
}

TEST(WindowCommand, PlayRefusesADriverThatShowsNothing) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    TempDir tmp;
    const std::string& dir = tmp.path;
    fs::path data = fs::path(dir) / "data";
    RunResult r = run("SDL_VIDEODRIVER=offscreen " + std::string(LUMBO_BINARY) + " --frames 1 --data-dir " +
                      data.string());
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find("lumbo: no display"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(data));
#endif
}

TEST(WindowCommand, ScreenshotOfTheBootSceneShowsItsCameraAndObjects) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    if (!onPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed (package xvfb)";
    const int W = 320, H = 180;
    TempDir tmp;
    const std::string& dir = tmp.path;
    std::string shot = dir + "/boot.png";
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(LUMBO_BINARY) +
                                " --screenshot " + shot + " --frames 3 --size " + std::to_string(W) + "x" +
                                std::to_string(H) + " --data-dir " + dir + "/data";
    RunResult r;
    // Servers started at the same moment can race for a display number: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        r = run(command);
        if (r.status == 0 || r.err.find("Xvfb failed to start") == std::string::npos) break;
    }
    if (r.status != 0 && (r.err.find("Xvfb failed to start") != std::string::npos ||
                          r.err.find("no display") != std::string::npos)) {
        GTEST_SKIP() << "no X server could be started: " << r.err;
    }
    ASSERT_EQ(r.status, 0) << r.err;

    Image img;
    std::string error;
    ASSERT_TRUE(ReadPngFile(shot, img, &error)) << error;
    ASSERT_EQ(img.width, W);
    ASSERT_EQ(img.height, H);

    // What the picture should hold, from the same scene built headless.
    HeadlessDriver d;
    content::RegisterScenes(d.world());
    ASSERT_TRUE(d.Load(content::BootSceneIndex));
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr) << "the boot scene has no enabled camera";
    cam->aspect = static_cast<float>(W) / H;
    const Rgba8 sky = ToRgba8(cam->clearColor());
    std::vector<Rect> covered;
    std::vector<Renderer*> renderers;
    for (auto* mr : d.world().FindObjectsOfType<MeshRenderer>())
        renderers.push_back(mr);
    for (auto* lr : d.world().FindObjectsOfType<LineRenderer>())
        renderers.push_back(lr);
    for (Renderer* rr : renderers)
        if (rr->isActiveAndEnabled()) covered.push_back(screenRect(*cam, rr->bounds(), W, H));

    // Every probe point no renderer can reach shows the camera's clear colour.
    int checked = 0;
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx) {
            int x = gx * (W - 1) / 7, y = gy * (H - 1) / 7;
            bool hit = std::any_of(covered.begin(), covered.end(), [&](const Rect& rc) {
                return rc.Contains(static_cast<float>(x), static_cast<float>(y));
            });
            if (hit) continue;
            ++checked;
            EXPECT_LE(channelGap(img.At(x, y), sky), 1) << "at " << x << "," << y;
        }
    EXPECT_GT(checked, 0) << "the boot scene covers every probe point; pick others";

    // The middle of the nearest visible mesh shows something other than the sky; a mirrored
    // or upside-down picture would put sky there.
    MeshRenderer* nearest = nullptr;
    float best = 1e9f;
    for (auto* mr : d.world().FindObjectsOfType<MeshRenderer>()) {
        Vector3 v = cam->WorldToViewportPoint(mr->bounds().center);
        if (!mr->isActiveAndEnabled() || v.z <= cam->nearClipPlane || v.x < 0 || v.x > 1 || v.y < 0 ||
            v.y > 1)
            continue;
        if (v.z < best) best = v.z, nearest = mr;
    }
    if (nearest) {
        Vector3 v = cam->WorldToViewportPoint(nearest->bounds().center);
        int x = static_cast<int>(v.x * W), y = static_cast<int>((1.f - v.y) * H);
        EXPECT_GT(channelGap(img.At(x, y), sky), 20)
            << "'" << nearest->name() << "' is missing at " << x << "," << y;
    }
#endif
}
