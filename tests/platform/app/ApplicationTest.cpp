// A behaviour opens a web page through its object; headless the address is noted, not opened.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Application.h"
#include "platform/app/Window.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/TestEngine.h"

using namespace eng;

TEST(Application, BehaviourAsksForThePageAndOnlyGoodAddressesAreKept) {
    testsupport::TestEngine t;
    std::ostringstream log;
    // The log goes in by reference, so what the service writes during the step can be read back
    // below. The false argument makes launches() report false, and OpenURL still answers true for
    // an address it accepts.
    Application& app = InstallApplication(t.engine(), false, log);
    EXPECT_FALSE(app.launches());
    EXPECT_EQ(&InstallApplication(t.engine(), true), &app);  // one per engine; the first stays

    struct Ask {
        const char* url;
        bool opened;
    } asks[] = {{"https://store.example.org/app?id=stormdrop", true}, {"file:///etc/passwd", false},
                {"javascript:alert(1)", false}, {"http://example.org", true}};
    std::vector<bool> answers;
    t.Load([&](Scene& s) {
        auto& probe = s.CreateObject("RateButton").AddComponent<testsupport::Probe>();
        // Start runs in the first step, not when the component is added, so answers stays empty
        // until t.Step(). The lambda captures asks and answers by reference, and both outlive that
        // step.
        probe.onStart = [&] {
            for (const Ask& a : asks) answers.push_back(probe.Application().OpenURL(a.url));
        };
    });
    t.Step();
    // Stops the test if Start did not run; otherwise the loop below would pass over an empty
    // vector without checking anything.
    ASSERT_EQ(answers.size(), std::size(asks));
    for (size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], asks[i].opened) << asks[i].url;
    // Refused addresses count for nothing here: two of the four are accepted, and the last
    // accepted one is also the last asked.
    EXPECT_EQ(app.openedCount(), 2);
    EXPECT_EQ(app.lastOpenedUrl(), "http://example.org");
    // One line per refusal, nothing for the accepted ones.
    const std::string lines = log.str();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
    EXPECT_NE(lines.find("file:///etc/passwd"), std::string::npos);
}

TEST(Application, TheWindowInstallsItAndAnOffscreenOneOnlyNotes) {
    EngineConfig config;
    config.headless = false;
    Engine engine(std::move(config));
    WindowOptions o;
    o.width = 64;
    o.height = 64;
    o.offscreen = true;
    o.visible = false;
    std::string error;
    ASSERT_EQ(OpenWindow(engine, o, error), WindowResult::Opened) << error;
    Application* app = engine.FindService<Application>();
    ASSERT_NE(app, nullptr);
    // The engine is not headless here, yet the window's offscreen option is enough to keep
    // launches() false.
    EXPECT_FALSE(app->launches());
    EXPECT_TRUE(app->OpenURL("https://example.org/store"));
    EXPECT_EQ(app->lastOpenedUrl(), "https://example.org/store");
}
