// Stormdrop: start-up. Reads the command line, opens the save store, the window and the
// presentation services, builds the engine with the game's content and runs it.
#include <iostream>
#include <random>

#include "app/Options.h"
#include "app/Progress.h"
#include "app/Simulate.h"
#include "content/Content.h"
#include "frontend/Settings.h"
#include "platform/ads/AdFill.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/Renderer.h"
#include "save/SaveKeys.h"

namespace {

// Exit codes besides 0: 2 a bad command line, 3 no way to draw.
constexpr int kBadCommandLine = 2;
constexpr int kCannotDraw = 3;

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    const std::string program = "stormdrop";
    if (!app::ParseOptions(args, options, error)) {
        std::cerr << program << ": " << error << "\n" << app::Usage(program);
        return kBadCommandLine;
    }
    if (options.help) {
        std::cout << app::Usage(program);
        return 0;
    }
    if (!options.capture.empty() && (options.headless || options.frames == 0)) {
        std::cerr << program << ": --capture needs --frames N and a picture (not --headless)\n" << app::Usage(program);
        return kBadCommandLine;
    }

    std::filesystem::path data = options.dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    if (options.simulate > 0) {
        // Headless and on autopilot, with a store of its own: the player's save is not touched.
        app::SimulationPlan plan;
        plan.matches = options.simulate;
        plan.mode = options.mode.value_or(0);
        plan.seed = options.seed ? *options.seed : std::random_device{}();
        plan.jobs = options.jobs;
        if (!data.empty()) plan.navigationCache = data / "navmesh";
        return app::RunSimulation(plan, std::cout);
    }
    std::unique_ptr<eng::PrefStore> prefs;
    if (data.empty()) {
        std::cerr << "Save data: no data folder on this platform; progress will not be kept after this run.\n";
        prefs = eng::PrefStore::InMemory();
    } else {
        prefs = eng::PrefStore::Open(data, std::cerr);
    }

    eng::EngineConfig config;
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.prefs = std::move(prefs);
    config.headless = options.headless;
    // Without a window nobody sees the HUD, the bent poses or the cloth: the match is the same.
    config.watched = !options.headless;
    eng::Engine engine(std::move(config));
    eng::Screen& screen = engine.screen();
    if (options.width > 0) {
        screen.width = options.width;
        screen.height = options.height;
    }
    screen.deviceType = options.touch ? eng::DeviceType::Handheld : eng::DeviceType::Desktop;

    bool gpu = false;
    if (!options.headless) {
        eng::WindowOptions w;
        w.width = screen.width;
        w.height = screen.height;
        w.fullscreen = options.fullscreen;
        w.deviceType = screen.deviceType;
        w.gles = w.gles || options.gles;
        // A capture run is a measured run: no waiting for the display.
        w.vsync = options.capture.empty();
        eng::WindowResult result = eng::OpenWindow(engine, w, error);
        if (result == eng::WindowResult::NoDisplay && !options.capture.empty()) {
            // No display, but a picture was asked for: draw it with SDL's offscreen driver.
            w.offscreen = true;
            result = eng::OpenWindow(engine, w, error);
        }
        if (result == eng::WindowResult::NoOpenGL) {
            std::cerr << program << ": " << error << ". This machine cannot draw the game; run it with --headless.\n";
            return kCannotDraw;
        }
        if (result == eng::WindowResult::NoDisplay) {
            if (!options.capture.empty()) {
                std::cerr << program << ": " << error << "; nothing to capture with.\n";
                return kCannotDraw;
            }
            std::cerr << "No display (" << error << "): running headless.\n";
        }
        gpu = result == eng::WindowResult::Opened;
    }

    content::ServiceOptions services;
    services.gpu = gpu;
    services.captureFolder = data;
    services.qualityLevel = options.quality;
    services.game.autopilot = options.autopilot;
    services.game.adFill = eng::ParseAdFill(options.ads).value_or(eng::AdFill::Fill);
    // Without a data folder the navigation mesh is built at every load and not kept.
    if (!data.empty()) services.navigationCache = data / "navmesh";
    try {
        content::InstallServices(engine, services);
    } catch (const std::exception& e) {
        std::cerr << program << ": the renderer cannot start (" << e.what() << "); run it with --headless.\n";
        return kCannotDraw;
    }
    // Settings the menu would store, so every mode can be played from the command line.
    if (options.mode) Set(engine.prefs(), game::kGameMode, *options.mode);
    if (options.tutorialDone) Set(engine.prefs(), game::kTutorial, 1);
    if (options.quality) {
        // Stored as the settings panel's button would, after its first start, so that the
        // panel of the first scene keeps it.
        game::Settings::FirstRun(engine.prefs());
        Set(engine.prefs(), game::kQuality, *options.quality);
    }
    // Without a screen nobody can press the menu's button: a match starts at once.
    // Nor play the tutorial: the match is a real one, and the tutorial is left to play later.
    const bool headless = !gpu;
    const bool tutorialLeft = headless && options.scene.empty() && Get(engine.prefs(), game::kTutorial) == 0;
    if (headless && options.scene.empty()) {
        std::cerr << "Headless: no menu without a screen; starting a match.\n";
        options.scene = "match";
        if (tutorialLeft) Set(engine.prefs(), game::kTutorial, 1);
    }
    if (!options.scene.empty()) {
        if (!content::StartScene(engine, options.scene)) {
            std::cerr << program << ": no scene named '" << app::Shortened(options.scene) << "'; scenes:";
            for (const std::string& n : engine.scenes().Names()) std::cerr << ' ' << n;
            std::cerr << "\n";
            return kBadCommandLine;
        }
    } else {
        content::StartFirstScene(engine);
    }

    eng::LoopOptions loop;
    loop.exactSteps = options.frames > 0;
    if (options.capture.empty()) {
        loop.frames = options.frames;
        // Headless, the terminal hears how the match goes; without --frames the run ends with it.
        app::MatchProgress progress(std::cerr);
        if (headless) loop.afterFrame = [&] { return progress.Frame(engine) || options.frames > 0; };
        const int code = eng::RunFrames(engine, loop);
        if (tutorialLeft) Set(engine.prefs(), game::kTutorial, 0);
        return code;
    }
    // Everything but the last frame, then the last one with the capture asked for.
    loop.frames = options.frames - 1;
    if (loop.frames > 0) eng::RunFrames(engine, loop);
    if (engine.quitRequested()) return engine.exitCode();
    auto& renderer = engine.Service<eng::Renderer>();
    renderer.CaptureScreenshot(std::filesystem::absolute(options.capture).string(), 1);
    loop.frames = 1;
    int code = eng::RunFrames(engine, loop);
    if (renderer.lastCapturePath().empty()) {
        std::cerr << program << ": the capture was not written\n";
        return kCannotDraw;
    }
    std::cout << "Captured " << renderer.lastCapturePath().string() << " (" << renderer.lastCapture().width() << "x"
              << renderer.lastCapture().height() << ", " << renderer.stats().drawCalls << " draw calls, "
              << renderer.stats().triangles << " triangles)\n";
    return code;
}
