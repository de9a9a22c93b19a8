/*
 * Opens one SDL window with an OpenGL 3.3 core context, hands its events to listeners and presents
 * its frames. Open takes the steps in order (video, attributes, window, context, GL functions),
 * and a failure after video has started goes through Close, which copes with a half-built state.
 * Polling only records a close request; the window stays until Close or the destructor runs.
 */
#include "engine/window/Window.h"

#include "engine/window/GlApi.h"

#include <SDL.h>

namespace engine {

Window::~Window() {
    Close();
}

bool Window::Open(const WindowConfig& config, std::string& error) {
    // An open window is kept as it is: a second call succeeds without looking at the new config.
    if (window_) return true;
    gl::DriverAllocationScope systemLibraries;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Without a display SDL falls back to drivers that draw nowhere: good enough off screen,
    // not for a window someone is meant to see.
    const char* driver = SDL_GetCurrentVideoDriver();
    videoDriver_ = driver ? driver : "";
    if (!config.hidden && (videoDriver_ == "offscreen" || videoDriver_ == "dummy")) {
        error = "no display to show a window on (set DISPLAY, or run under xvfb-run)";
        Close();
        return false;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width, config.height, flags);
    if (!window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Close();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
        Close();
        return false;
    }
    // Loading needs a current context, which SDL_GL_CreateContext has just provided.
    if (!gl::Load(error)) {
        Close();
        return false;
    }
    gl::KeepDriverLibrariesLoaded();
    // Adaptive sync first, then plain; a driver without either runs unsynchronised and the
    // frame loop paces itself.
    if (config.vsync && SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    const GLubyte* name = gl::GetString(GL_RENDERER);
    glRenderer_ = name ? reinterpret_cast<const char*>(name) : "unknown";
    // Clears a request left from an earlier window, so a reopened one does not start out closing.
    closeRequested_ = false;
    return true;
}

void Window::Close() {
    gl::DriverAllocationScope systemLibraries;
    // The context goes before its window, and both before the video subsystem they depend on.
    // Nulling the pointers lets Close run again and Open start afresh.
    if (context_) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Other parts (sound) may still hold their subsystems.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

void Window::PollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) closeRequested_ = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        // Copy: a listener may add or remove listeners.
        auto snapshot = listeners_;
        // A listener removed during this loop still gets the current event, and one added waits
        // for the next.
        for (auto& l : snapshot)
            l.fn(e);
    }
}

int Window::AddEventListener(std::function<void(const SDL_Event&)> listener) {
    listeners_.push_back({nextListener_, std::move(listener)});
    // Returns the id just stored, then advances, so ids are not reused after a removal.
    return nextListener_++;
}

void Window::RemoveEventListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Window::SwapBuffers() {
    if (window_) SDL_GL_SwapWindow(window_);
}

void Window::DrawableSize(int& width, int& height) const {
    // Gives 0 x 0 without a window. With high DPI the result is in pixels: an 800 x 600 window at
    // scale 2 can report 1600 x 1200.
    width = height = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

double Window::Now() {
    // The counter's frequency is fixed while the system runs, so one read is enough. 3,000,000
    // ticks at 1,000,000 per second give 3.0 seconds; only differences between calls carry
    // meaning.
    static const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    return static_cast<double>(SDL_GetPerformanceCounter()) / freq;
}

} // namespace engine
