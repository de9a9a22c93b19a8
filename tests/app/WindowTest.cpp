// The windowed front-end: the space conversion, and the real lumbo binary drawing the boot
// scene and a map scene under a virtual X server.
#include "content/scenes/Scenes.h"
#include "content/ui/SceneParts.h"
#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"
#include "engine/testing/HeadlessDriver.h"
#include "engine/ui/RectTransform.h"
#ifdef LUMBO_HAS_WINDOW
#include "engine/window/ClipSpace.h"
#include "tests/engine/window/GlTestWindow.h"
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

// A rectangle of pixels, rows from the top.
struct Rect {
    float x0, y0, x1, y1;
};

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

#ifdef LUMBO_HAS_WINDOW
namespace {

// Runs lumbo under a virtual X server with the given arguments; false with the reason to skip
// when no X server can start.
bool screenshot(const std::string& args, RunResult& r, std::string& skip) {
    if (!onPath("xvfb-run")) {
        skip = "xvfb-run is not installed (package xvfb)";
        return false;
    }
    const std::string command =
        "xvfb-run -a -s '-screen 0 1280x720x24' " + std::string(LUMBO_BINARY) + " " + args;
    // Servers started at the same moment can race for a display number: try again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        r = run(command);
        if (r.status == 0 || r.err.find("Xvfb failed to start") == std::string::npos) break;
    }
    if (r.status != 0 && (r.err.find("Xvfb failed to start") != std::string::npos ||
                          r.err.find("no display") != std::string::npos)) {
        skip = "no X server could be started: " + r.err;
        return false;
    }
    return true;
}

// A splash node's rect in pixels (rows from the top) for a screen of w x h, from the boot
// scene built headless.
Rect splashRect(const char* path, int w, int h) {
    Screen::SetSize(w, h);
    Log::SetPrintToStderr(false); // the scene's services complain about the missing ones
    HeadlessDriver d;
    content::RegisterScenes(d.world());
    Rect out{0, 0, 0, 0};
    if (d.Load(content::BootSceneIndex)) {
        d.Frame();
        if (GameObject* g = d.world().Find(path, true); g && ui::RectTransform::Of(g)) {
            ui::Rect r = ui::RectTransform::Of(g)->screenRect();
            out = {r.x, static_cast<float>(h) - r.yMax(), r.xMax(), static_cast<float>(h) - r.y};
        }
    }
    Log::SetPrintToStderr(true);
    Screen::Reset();
    return out;
}

Image readShot(const std::string& file) {
    Image img;
    std::string error;
    EXPECT_TRUE(ReadPngFile(file, img, &error)) << error;
    return img;
}

} // namespace
#endif

TEST(WindowCommand, ScreenshotOfTheBootSceneShowsTheSplashAndItsLoadingBar) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    TempDir tmp;
    const std::string shot = tmp.path + "/boot.png";
    RunResult r;
    std::string skip;
    if (!screenshot("--screenshot " + shot + " --frames 3 --data-dir " + tmp.path + "/data", r, skip))
        GTEST_SKIP() << skip;
    ASSERT_EQ(r.status, 0) << r.err;
    Image img = readShot(shot);
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);

    const Rgba8 background = ToRgba8(content::colors::SplashBackground);
    const Rgba8 back = ToRgba8(content::colors::LoadingBarBack);
    const Rgba8 bar = ToRgba8(content::colors::LoadingBar);
    for (auto [x, y] : {std::pair{2, 2}, {1277, 2}, {2, 717}, {1277, 717}})
        EXPECT_LE(channelGap(img.At(x, y), background), 1) << "corner " << x << "," << y;

    // At 1280 x 720 a canvas unit is a pixel: 800 x 24, its middle 120 above the bottom centre.
    const Rect place = splashRect("SplashCanvas/LoadingBarBack", 1280, 720);
    EXPECT_EQ(place.x0, 240.f);
    EXPECT_EQ(place.x1, 1040.f);
    EXPECT_EQ(place.y0, 720.f - 132.f);
    EXPECT_EQ(place.y1, 720.f - 108.f);
    const int row = 600;
    // The bar fills from the left as loading goes on; its right end is still the back.
    EXPECT_LE(channelGap(img.At(1030, row), back), 1);
    bool filling = true;
    for (int x = 245; x < 1040; x += 40) {
        Rgba8 p = img.At(x, row);
        if (filling && channelGap(p, bar) <= 1) continue;
        filling = false;
        EXPECT_LE(channelGap(p, back), 1) << "bar at " << x;
    }
    EXPECT_LE(channelGap(img.At(235, row), background), 1);
    EXPECT_LE(channelGap(img.At(640, 585), background), 1);

    // The title is drawn: ink well off the background inside its rect, none beside it.
    const Rect title = splashRect("SplashCanvas/Title", 1280, 720);
    ASSERT_GT(title.x1, title.x0);
    int ink = 0, stray = 0;
    for (int y = static_cast<int>(title.y0); y < static_cast<int>(title.y1); ++y) {
        for (int x = static_cast<int>(title.x0); x < static_cast<int>(title.x1); ++x)
            if (channelGap(img.At(x, y), background) > 100) ++ink;
        for (int x = 0; x < static_cast<int>(title.x0) - 2; ++x)
            if (channelGap(img.At(x, y), background) > 1) ++stray;
    }
    EXPECT_GT(ink, 500);
    EXPECT_EQ(stray, 0);
#endif
}

// A screenshot whose script went wrong is still written, and the run says so in its status.
TEST(WindowCommand, AScreenshotScriptLineThatCannotRunEndsWithStatusOne) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    TempDir tmp;
    const std::string shot = tmp.path + "/shot.png", script = tmp.path + "/script.txt";
    std::ofstream(script) << "0.01 click UI/NoSuchButton\n0.02 ?click UI/NoSuchEither\n";
    RunResult r;
    std::string skip;
    if (!screenshot("--screenshot " + shot + " --frames 3 --data-dir " + tmp.path + "/data --script " +
                        script,
                    r, skip))
        GTEST_SKIP() << skip;
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("line 1 (click): no object 'UI/NoSuchButton'"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("1 script line(s) could not run"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(shot));
#endif
}

TEST(WindowCommand, TheSplashScalesWithTheWindowSize) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    const int W = 320, H = 180;
    TempDir tmp;
    const std::string shot = tmp.path + "/small.png";
    RunResult r;
    std::string skip;
    if (!screenshot("--screenshot " + shot + " --frames 3 --size 320x180 --data-dir " + tmp.path + "/data", r,
                    skip))
        GTEST_SKIP() << skip;
    ASSERT_EQ(r.status, 0) << r.err;
    Image img = readShot(shot);
    ASSERT_EQ(img.width, W);
    ASSERT_EQ(img.height, H);
    // A quarter of the reference size: the bar is 200 x 6, its middle 30 above the bottom.
    const Rect place = splashRect("SplashCanvas/LoadingBarBack", W, H);
    EXPECT_EQ(place.x0, 60.f);
    EXPECT_EQ(place.x1, 260.f);
    EXPECT_EQ(place.y0, 180.f - 33.f);
    const Rgba8 background = ToRgba8(content::colors::SplashBackground);
    EXPECT_LE(channelGap(img.At(250, 150), ToRgba8(content::colors::LoadingBarBack)), 1);
    EXPECT_LE(channelGap(img.At(250, 140), background), 1);
    EXPECT_LE(channelGap(img.At(265, 150), background), 1);
    EXPECT_LE(channelGap(img.At(0, 0), background), 1);
#endif
}

// Until the map scene `Lumbo` is in the build, a fixture scene drawn through the same renderer
// in this process stands in for it.
TEST(WindowCommand, AMapSceneShowsItsGeometry) {
#ifndef LUMBO_HAS_WINDOW
    GTEST_SKIP() << "this build has no window (SDL2 or OpenGL missing)";
#else
    const int W = 320, H = 180;
    HeadlessDriver probe;
    content::RegisterScenes(probe.world());
    Image img;
    Rgba8 clear;
    std::vector<Vector3> inView; // world points of geometry the camera sees
    if (probe.world().SceneByName("Lumbo")) {
        TempDir tmp;
        const std::string shot = tmp.path + "/map.png";
        RunResult r;
        std::string skip;
        if (!screenshot("--scene Lumbo --screenshot " + shot + " --frames 5 --size 320x180 --data-dir " +
                            tmp.path + "/data",
                        r, skip))
            GTEST_SKIP() << skip;
        ASSERT_EQ(r.status, 0) << r.err;
        img = readShot(shot);
        ASSERT_TRUE(probe.world().LoadSceneNow(probe.world().SceneByName("Lumbo")->index));
        Camera* cam = Camera::main();
        ASSERT_NE(cam, nullptr) << "the map scene has no enabled camera";
        clear = ToRgba8(cam->clearColor());
    } else {
        Window window;
        std::string why;
        if (!enginetest::OpenHiddenWindow(window, why)) GTEST_SKIP() << "no display for GL: " << why;
        Screen::SetSize(W, H);
        {
            HeadlessDriver d;
            auto* renderer = d.world().AddSystem<GlRenderer>(window);
            ASSERT_TRUE(renderer->Init(why) && renderer->SetOffscreenTarget(W, H, why)) << why;
            Camera* cam = nullptr;
            d.Build([&] {
                content::BuildCameraAndSun({0, 6, -10}, {30, 0, 0}, content::colors::Sky);
                auto* ground = CreatePrimitive(PrimitiveType::Plane, "Ground");
                ground->GetComponent<MeshRenderer>()->material().SetColor({0.3f, 0.6f, 0.2f, 1});
                auto* hut = CreatePrimitive(PrimitiveType::Cube, "Hut");
                hut->transform()->SetPosition({2, 0.5f, 0});
                hut->GetComponent<MeshRenderer>()->material().SetColor({0.6f, 0.4f, 0.2f, 1});
            });
            cam = Camera::main();
            ASSERT_NE(cam, nullptr);
            d.Frames(2);
            img = renderer->ReadPixels();
            clear = ToRgba8(cam->clearColor());
            cam->aspect = static_cast<float>(W) / H;
            inView = {{-2, 0, 0}, {2, 0.5f, 0}};
            for (Vector3 p : inView) {
                Vector3 v = cam->WorldToViewportPoint(p);
                EXPECT_GT(
                    channelGap(img.At(static_cast<int>(v.x * W), static_cast<int>((1 - v.y) * H)), clear), 20)
                    << "nothing drawn at " << p.x << "," << p.y << "," << p.z;
            }
        }
        Screen::Reset();
    }
    ASSERT_EQ(img.width, W);
    ASSERT_EQ(img.height, H);
    int drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (channelGap(img.At(x, y), clear) > 8) ++drawn;
    EXPECT_GT(drawn, W * H / 20) << "hardly anything but the clear colour";
#endif
}
