// A HUD whose texts stay the same costs no allocation per frame, even with a finger
// working a stick and the overlay's frame-rate label drawn every frame.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TestEngine.h"
#include "tests/support/UiHud.h"

using namespace eng;

TEST(UiSteadyFrame, HudOf300WidgetsAllocatesNothing) {
    testsupport::TestEngine t;
    Input& input = InstallInput(t.engine());
    InstallUi(t.engine());
    testsupport::Hud hud;
    t.Load([&](Scene& s) { hud = testsupport::BuildHud300(s); });
    EXPECT_GE(hud.widgets, 300);
    input.FingerDown(1, {200, 200});
    int frame = 0;
    const auto step = [&] {
        testsupport::CircleFinger(input, ++frame);
        t.Step();
    };
    for (int i = 0; i < 30; ++i) step();  // warm up lists and layouts
    ASSERT_TRUE(hud.leftStick->isHeld());
    testsupport::AllocationScope scope;
    for (int i = 0; i < 60; ++i) step();
    EXPECT_EQ(scope.count(), 0u);
    EXPECT_NE(hud.leftStick->Direction(), Vector2(0, 0));
}
