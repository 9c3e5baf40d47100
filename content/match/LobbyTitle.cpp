/*
 * Keeps the waiting panel active exactly while the choosing panel is not.
 */
#include "content/match/LobbyTitle.h"

namespace content {

void LobbyTitle::LateUpdate() {
    if (!Waiting || !Choosing) return;
    const bool waiting = !Choosing->activeSelf();
    if (Waiting->activeSelf() != waiting) Waiting->SetActive(waiting);
}

}  // namespace content
