#include "content/Content.h"

#include "content/showcase/Showcase.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace content {

void Install(eng::Engine& engine) {
    // Scenes reachable by name only (no build index): the showcase of the engine's services.
    engine.scenes().Register(-1, "showcase", std::function<void(eng::Scene&)>([](eng::Scene& s) { BuildShowcase(s); }));
}

void StartFirstScene(eng::Engine& engine) {
    // Build index 0 is the menu, 1 the match; start with the first one that exists.
    for (int index : {0, 1})
        if (engine.scenes().LoadNow(index)) return;
}

bool StartScene(eng::Engine& engine, std::string_view name) { return engine.scenes().LoadNow(name); }

}  // namespace content
