#pragma once
// The real match scene, headless with every service the game installs, past the tutorial,
// everyone down on the island and the pods and clouds gone: where the match benchmarks and the
// steady-frame test start from.
#include "content/Content.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"

namespace testsupport {

// The match's manager after `frames` frames of play; null when the match scene did not load.
inline game::GameManager* LandedMatch(TestEngine& t, int frames = 800) {
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    if (!t.engine().scenes().LoadNow(1)) return nullptr;
    auto* man = t.scene().FindWithTag("GameController")->GetComponent<game::GameManager>();
    t.Step();
    man->GameStarted = true;
    t.Step(frames);
    return man;
}

}  // namespace testsupport
