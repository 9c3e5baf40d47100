#include "content/Content.h"

#include "platform/core/Engine.h"

namespace content {

void Install(eng::Engine&) {
    // Scenes arrive with the game's content; until then the engine runs its empty scene.
}

void StartFirstScene(eng::Engine& engine) {
    // Build index 0 is the menu, 1 the match; start with the first one that exists.
    for (int index : {0, 1})
        if (engine.scenes().LoadNow(index)) return;
}

}  // namespace content
