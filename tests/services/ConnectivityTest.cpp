#include <gtest/gtest.h>

#include "services/Connectivity.h"
#include "tests/support/TestEngine.h"

// Whatever the authored value and the state of the network, play may proceed once the owner
// has called ManualUpdate for the frame.
TEST(Connectivity, ManualUpdateDeclaresTheConnectionPresent) {
    testsupport::TestEngine t;
    eng::Scene& s = t.Load();
    auto& c = s.CreateObject("watchdog").AddComponent<game::Connectivity>();
    EXPECT_FALSE(c.IsConnected);
    for (int frame = 0; frame < 3; ++frame) {
        c.IsConnected = false;
        c.ManualUpdate();
        EXPECT_TRUE(c.IsConnected);
        t.Step();
    }
}
