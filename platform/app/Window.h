#pragma once
// The game's window: an SDL2 window with an OpenGL 3.3 core context (or an OpenGL ES 3.0 one,
// what a phone has), as an engine service.
// Each frame's BeginFrame reads every pending event (quit and resizes are handled here; every
// event is also handed to the engine services through Engine::DispatchEvent) and writes the
// drawable size, dpi and device type to Engine::screen(); it follows screen().neverSleep with
// the screen saver. EndFrame shows the finished frame.
//
// Open one with OpenWindow before installing the renderer; only one per process. Opening it
// also installs the Application service (see Application.h).
#include <memory>
#include <string>

#include "platform/core/Screen.h"
#include "platform/core/Services.h"

struct SDL_Window;

namespace eng {

class Engine;

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif
#if defined(__ANDROID__) || (defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE)
inline constexpr bool kPhoneBuild = true;
#else
inline constexpr bool kPhoneBuild = false;
#endif

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    DeviceType deviceType = DeviceType::Desktop;
    // Wait for the display's refresh when showing a frame (the frame cap still applies).
    bool vsync = true;
    // SDL's offscreen video driver: real GL frames without a display (tests, --capture).
    bool offscreen = false;
    // Shown, or kept hidden (tests).
    bool visible = true;
    // An OpenGL ES 3.0 context in place of desktop OpenGL 3.3: what a phone draws through, and
    // so the choice of a phone build.
    bool gles = kPhoneBuild;
    std::string title = "Stormdrop";
};

enum class WindowResult { Opened, NoDisplay, NoOpenGL };

class Window : public EngineService {
public:
    struct Handles;
    Window(Engine& engine, std::unique_ptr<Handles> handles, const WindowOptions& options);
    ~Window() override;

    // The name of the video driver (x11, wayland, offscreen, ...).
    const std::string& driver() const { return driver_; }
    // The screen saver is held off (the scene asked for screen().neverSleep).
    bool sleepDisabled() const { return sleepDisabled_; }

    void BeginFrame() override;
    void EndFrame(Scene& scene) override;

private:
    void ReadScreen();
    Engine& engine_;
    std::unique_ptr<Handles> handles_;
    DeviceType deviceType_;
    bool sleepDisabled_ = false;
    std::string driver_;
};

// Opens the window and makes its context current, or says why not in `error`:
// NoDisplay when there is no display to open a window on (the caller may run headless),
// NoOpenGL when the window opened but no context of the kind asked for could be had.
WindowResult OpenWindow(Engine& engine, const WindowOptions& options, std::string& error);

}  // namespace eng
