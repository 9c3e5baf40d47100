// A match run without a screen, as main runs it: the frame loop watched by the progress report.
#include <gtest/gtest.h>

#include <sstream>

#include "app/Progress.h"
#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/app/FrameLoop.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PrefStore.h"
#include "save/SaveKeys.h"

TEST(HeadlessProgress, ReportsTheMatchAtAModestRateAndEndsTheRunAtGameOver) {
    eng::EngineConfig config;
    config.seed = 3;
    config.prefs = eng::PrefStore::InMemory();
    config.headless = true;
    eng::Engine engine(std::move(config));
    Set(engine.prefs(), game::kTutorial, 1);
    content::ServiceOptions services;
    services.game.autopilot = true;
    services.game.sayGameOver = false;
    content::InstallServices(engine, services);
    ASSERT_TRUE(content::StartScene(engine, "match"));

    std::ostringstream out;
    app::MatchProgress progress(out);
    eng::LoopOptions loop;
    loop.exactSteps = true;
    loop.frames = 60 * 60 * 60;  // an hour of game time: far more than a match
    uint64_t frames = 0;
    loop.afterFrame = [&] {
        ++frames;
        return progress.Frame(engine);
    };
    eng::RunFrames(engine, loop);

    auto& match = *engine.activeScene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    ASSERT_TRUE(match.Over()) << out.str();
    EXPECT_LT(frames, loop.frames);
    EXPECT_EQ(progress.state(), "over");
    const std::string text = out.str();
    // Every state of the match in its order, and the winner named at the end.
    size_t at = 0;
    for (const char* state : {"Match: lobby, 0:00 game time, 20 alive", "Match: drop", "Match: playing", "Match: over"}) {
        const size_t found = text.find(state, at);
        ASSERT_NE(found, std::string::npos) << state << "\n" << text;
        at = found;
    }
    EXPECT_NE(text.find(", won by ", at), std::string::npos) << text;
    EXPECT_EQ(text.find("Match: over", at + 1), std::string::npos) << "game over said twice\n" << text;
    // About one line every 15 s of game time, besides the changes of state.
    const double seconds = engine.time().timeSinceLevelLoad();
    EXPECT_LE(progress.lines(), static_cast<int>(seconds / 15.0) + 6) << text;
    EXPECT_GE(progress.lines(), static_cast<int>(seconds / 15.0) - 1) << text;
}
