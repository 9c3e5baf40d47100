#include "platform/ui/LoadingBar.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Slider.h"

namespace eng {

Routine LoadBehindBar(Engine& engine, int buildIndex, Ref<GameObject> panel, Ref<Slider> bar) {
    co_await NextFrame{};
    std::shared_ptr<AsyncOperation> op = engine.scenes().LoadSceneAsync(buildIndex);
    if (!op) co_return;
    op->allowSceneActivation = false;
    // The new scene replaces this one when it activates, ending this routine with it.
    while (!op->isDone()) {
        Show(panel, true);
        if (Slider* s = bar.Get()) s->SetValue(op->progress());
        if (op->progress() >= 0.9f) op->allowSceneActivation = true;
        co_await NextFrame{};
    }
}

}  // namespace eng
