#pragma once
// Small helpers for the many authored objects that are shown and hidden: an absent reference
// is left alone, so a scene without some panel still plays.
#include "platform/core/GameObject.h"

namespace game {

inline void Show(const eng::Ref<eng::GameObject>& go, bool on) {
    if (eng::GameObject* g = go.Get()) g->SetActive(on);
}

inline bool Showing(const eng::Ref<eng::GameObject>& go) {
    eng::GameObject* g = go.Get();
    return g && g->activeSelf();
}

}  // namespace game
