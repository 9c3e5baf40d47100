#pragma once
// How the pools build what they hand out: once, at the holder, switched off.
#include "platform/core/Behaviours.h"

namespace game {

// Switched off inside the build, before the new object wakes: an object that has never been
// on has run none of its callbacks (no sound, no burst) and waits in no start queue, so the
// hundreds of pooled objects that are not in use cost nothing per frame.
inline GameObject& BuildDormant(const Template& t, Transform& holder) {
    const Template off{t.name, [&t](GameObject& root) {
                           t.build(root);
                           root.SetActive(false);
                       }};
    return holder.gameObject().scene().Instantiate(off, holder.position(), Quaternion{1, 0, 0, 0}, &holder);
}

}  // namespace game
