// The window writes what the frame is drawn on into Engine::screen() every frame.
#include <gtest/gtest.h>

#include "platform/app/Window.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PrefStore.h"

using namespace eng;

TEST(Window, WritesTheScreenEachFrameAndHoldsOffSleepWhenAsked) {
    EngineConfig config;
    config.headless = false;
    Engine engine(std::move(config));
    WindowOptions o;
    o.width = 320;
    o.height = 200;
    o.offscreen = true;
    o.visible = false;
    o.deviceType = DeviceType::Handheld;
    std::string error;
    ASSERT_EQ(OpenWindow(engine, o, error), WindowResult::Opened) << error;
    Window& w = engine.Service<Window>();
    EXPECT_EQ(w.driver(), "offscreen");
    engine.screen().width = 1;  // whatever was there is replaced by the drawable's size
    engine.Frame(1.0 / 30.0);
    EXPECT_EQ(engine.screen().width, 320);
    EXPECT_EQ(engine.screen().height, 200);
    EXPECT_EQ(engine.screen().deviceType, DeviceType::Handheld);
    EXPECT_FALSE(w.sleepDisabled());
    engine.screen().neverSleep = true;
    engine.Frame(1.0 / 30.0);
    EXPECT_TRUE(w.sleepDisabled());
    engine.screen().neverSleep = false;
    engine.Frame(1.0 / 30.0);
    EXPECT_FALSE(w.sleepDisabled());
}
