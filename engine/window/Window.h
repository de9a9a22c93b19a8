#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context. One per process.
#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowConfig {
    std::string title = "Window";
    int width = 1280, height = 720;
    bool resizable = true;
    bool hidden = false; // for drawing off screen only (screenshots, benchmarks)
    bool vsync = true;
};

class Window {
public:
    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window and makes its context current; false with a one-line reason.
    bool Open(const WindowConfig& config, std::string& error);
    void Close();
    bool isOpen() const { return window_ != nullptr; }

    // Handles every pending event: listeners see each one; a quit or a window close sets
    // closeRequested().
    void PollEvents();
    bool closeRequested() const { return closeRequested_; }

    // Input, text and UI code listen here for raw events. The id removes the listener.
    int AddEventListener(std::function<void(const SDL_Event&)> listener);
    void RemoveEventListener(int id);

    void SwapBuffers();
    // The size of the drawing surface in pixels (may differ from the window size on high-DPI
    // screens).
    void DrawableSize(int& width, int& height) const;
    // Seconds from an arbitrary start, for frame timing.
    static double Now();

    SDL_Window* sdlWindow() const { return window_; }
    // The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& glRenderer() const { return glRenderer_; }
    // SDL's video driver: "x11", "wayland", or "offscreen" when there is no display (allowed
    // for hidden windows only).
    const std::string& videoDriver() const { return videoDriver_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    std::string glRenderer_;
    std::string videoDriver_;
    struct Listener {
        int id;
        std::function<void(const SDL_Event&)> fn;
    };
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
};

} // namespace engine
