#pragma once
// The real match scene, headless with every service the game installs, past the tutorial,
// everyone down on the island and the pods and clouds gone: where the match benchmarks and the
// steady-frame test start from.
#include "content/Content.h"
#include "match/MatchFlow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "save/SaveKeys.h"
#include "tests/support/TestEngine.h"

namespace testsupport {

// The match after `frames` frames of play; null when the match scene did not load.
inline game::MatchFlow* LandedMatch(TestEngine& t, int frames = 800) {
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    if (!t.engine().scenes().LoadNow(1)) return nullptr;
    auto* match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    t.Step();
    match->StartMatch();
    t.Step(frames);
    return match;
}

}  // namespace testsupport
