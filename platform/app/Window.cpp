#include "platform/app/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/app/Application.h"
#include "platform/app/GlDriverPin.h"
#include "platform/core/Engine.h"

namespace eng {

struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Handles() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(Engine& engine, std::unique_ptr<Handles> handles, const WindowOptions& options)
    : engine_(engine), handles_(std::move(handles)), deviceType_(options.deviceType) {
    const char* d = SDL_GetCurrentVideoDriver();
    driver_ = d ? d : "";
    ReadScreen();
}

Window::~Window() {
    // The context goes with the handles; services drawing with it are gone by now (they were
    // installed after the window and the engine removes services newest first).
    if (sleepDisabled_) SDL_EnableScreenSaver();
}

void Window::ReadScreen() {
    Screen& s = engine_.screen();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    if (w > 0 && h > 0) {
        s.width = w;
        s.height = h;
    }
    float ddpi = 0, hdpi = 0, vdpi = 0;
    const int display = SDL_GetWindowDisplayIndex(handles_->window);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) s.dpi = ddpi;
    s.deviceType = deviceType_;
    if (s.neverSleep != sleepDisabled_) {
        if (s.neverSleep) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        sleepDisabled_ = s.neverSleep;
    }
}

void Window::BeginFrame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) engine_.Quit(0);
        engine_.DispatchEvent(e);
    }
    // Resizes show up here: the drawable size is read every frame.
    ReadScreen();
}

void Window::EndFrame(Scene&) { SDL_GL_SwapWindow(handles_->window); }

WindowResult OpenWindow(Engine& engine, const WindowOptions& options, std::string& error) {
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        // Asking SDL would only have it probe (and complain about) every backend.
        error = "no DISPLAY or WAYLAND_DISPLAY";
        return WindowResult::NoDisplay;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display: ") + SDL_GetError();
        return WindowResult::NoDisplay;
    }
    auto handles = std::make_unique<Window::Handles>();
    const char* driver = SDL_GetCurrentVideoDriver();
    // Without a display SDL falls back to its offscreen or dummy driver on its own; only take
    // that when it was asked for (by the options or by SDL_VIDEODRIVER).
    if (!options.offscreen && !std::getenv("SDL_VIDEODRIVER") && driver &&
        (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"))) {
        error = "only SDL's '" + std::string(driver) + "' driver is available";
        return WindowResult::NoDisplay;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, options.gles ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        options.gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    handles->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!handles->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return WindowResult::NoDisplay;
    }
    handles->context = SDL_GL_CreateContext(handles->window);
    if (!handles->context) {
        error = std::string(options.gles ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ") + SDL_GetError();
        return WindowResult::NoOpenGL;
    }
    SDL_GL_MakeCurrent(handles->window, handles->context);
    KeepGlDriverLoaded();
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    engine.AddService<Window>(engine, std::move(handles), options);
    // A window someone looks at opens web pages in the browser; an offscreen one only notes them.
    InstallApplication(engine, !options.offscreen);
    return WindowResult::Opened;
}

}  // namespace eng
