// Stormdrop: start-up. Reads the command line, opens the save store, builds the engine with
// the game's content and runs it.
#include <iostream>
#include <random>

#include "app/Options.h"
#include "content/Content.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PrefStore.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    std::string error;
    const std::string program = "stormdrop";
    if (!app::ParseOptions(args, options, error)) {
        std::cerr << program << ": " << error << "\n" << app::Usage(program);
        return 2;
    }
    if (options.help) {
        std::cout << app::Usage(program);
        return 0;
    }

    std::filesystem::path data = options.dataDir.empty() ? eng::DefaultDataFolder() : std::filesystem::path(options.dataDir);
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
    config.headless = true;
    if (!options.headless) std::cerr << "This build has no window yet: running headless.\n";

    eng::Engine engine(std::move(config));
    eng::InstallPhysics(engine);
    // Without a data folder the navigation mesh is built at every load and not kept.
    eng::InstallNavigation(engine, data.empty() ? std::filesystem::path{} : data / "navmesh");
    content::Install(engine);
    content::StartFirstScene(engine);

    eng::LoopOptions loop;
    loop.frames = options.frames;
    loop.exactSteps = options.frames > 0;
    return eng::RunFrames(engine, loop);
}
