// A frame with a poster on screen allocates nothing more than the same frame without it: the
// rewarded video's countdown and bar move every frame over the real match scene, and only its
// text changes, once a second. (The firing range has allocations of its own, the same in both.)
#include <gtest/gtest.h>

#include "content/Content.h"
#include "match/MatchParts.h"
#include "platform/ads/Advertising.h"
#include "platform/ads/HouseAdNetwork.h"
#include "save/SaveKeys.h"
#include "services/GAds.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"

namespace {

// Allocations over five seconds of the range, with or without a rewarded video counting down.
uint64_t CountFrames(bool poster) {
    testsupport::TestEngine t(5);
    Set(t.prefs(), game::kTutorial, 1);
    content::InstallServices(t.engine());
    EXPECT_TRUE(content::StartScene(t.engine(), "range"));
    game::MatchFlow* match = t.scene().FindWithTag("GameController")->GetComponent<game::MatchFlow>();
    const eng::HouseAdNetwork& house = *t.engine().Service<eng::Advertising>().house();
    t.Step();
    match->StartMatch();
    t.StepSeconds(4.0);
    if (poster) match->GetComponent<game::GAds>()->DoubleCoins();
    EXPECT_EQ(house.showing().has_value(), poster);
    // The first seconds draw the poster for the first time and grow its lists once.
    t.StepSeconds(3.0);
    testsupport::AllocationScope frames;
    t.StepSeconds(5.0);
    const uint64_t count = frames.count();
    EXPECT_EQ(house.showing() && !house.showing()->complete(), poster);
    return count;
}

TEST(GAdsSteadyFrame, ARewardedVideoCountingDownAllocatesNothing) {
    EXPECT_EQ(CountFrames(true), CountFrames(false));
}

}  // namespace
