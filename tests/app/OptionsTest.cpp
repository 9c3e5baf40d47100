#include <gtest/gtest.h>

#include "app/Options.h"

TEST(Options, ParsesEveryFormAndRejectsTheRest) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseOptions({"--headless", "--frames", "10", "--seed=42", "--data-dir", "/tmp/x"}, o, err)) << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 10u);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/x");

    // `reason` is only a fragment of the message, so the wording around it may change freely.
    struct Bad {
        std::vector<std::string> args;
        const char* reason;
    } bad[] = {{{"--nope"}, "unknown"},   {{"--frames"}, "needs"},      {{"--frames", "0"}, "bad value"},
               {{"--seed", "-1"}, "bad"}, {{"--help=yes"}, "no value"}, {{"--data-dir", ""}, "bad value"}};
    for (auto& b : bad) {
        app::Options x;
        EXPECT_FALSE(app::ParseOptions(b.args, x, err)) << b.args[0];
        EXPECT_NE(err.find(b.reason), std::string::npos) << err;
    }
}

TEST(Options, PresentationOptions) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseOptions({"--windowed", "2400x1080", "--fullscreen", "--touch", "--scene", "showcase",
                                   "--capture=shot.png", "--frames", "3", "--quality", "5", "--gles"},
                                  o, err))
        << err;
    EXPECT_EQ(o.width, 2400);
    EXPECT_EQ(o.height, 1080);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.touch);
    EXPECT_EQ(o.scene, "showcase");
    EXPECT_EQ(o.capture, "shot.png");
    EXPECT_EQ(o.quality, 5);
    EXPECT_TRUE(o.gles);
    EXPECT_FALSE(app::Options{}.gles);

    // Sizes need both sides, in range, digits only.
    for (const char* size : {"1280", "x720", "1280x", "0x720", "1280x0", "1280x-720", "1e3x720", "20000x720", "12 80x720"}) {
        app::Options x;
        EXPECT_FALSE(app::ParseOptions({"--windowed", size}, x, err)) << size;
    }
    app::Options x;
    EXPECT_FALSE(app::ParseOptions({"--scene", ""}, x, err));
    EXPECT_FALSE(app::ParseOptions({"--capture"}, x, err));
    EXPECT_FALSE(app::ParseOptions({"--quality", "6"}, x, err));
    EXPECT_FALSE(app::ParseOptions({"--quality", "-1"}, x, err));
}

TEST(Options, HostileCommandLines) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseOptions({"-h"}, o, err)) << err;
    EXPECT_TRUE(o.help);

    // Sizes that would need gigabytes of frame buffers are refused; an 8K screen is not.
    for (const char* size : {"16384x16384", "8192x8192", "16384x4321"}) {
        app::Options x;
        EXPECT_FALSE(app::ParseOptions({"--windowed", size}, x, err)) << size;
    }
    // 7680x4320 and 16384x2025 both come to 33,177,600 pixels. The second shows that a side of
    // 16384 is allowed, so the sizes above fail on their area.
    for (const char* size : {"7680x4320", "16384x2025", "2400x1080"}) {
        app::Options x;
        EXPECT_TRUE(app::ParseOptions({"--windowed", size}, x, err)) << size << ": " << err;
    }

    // What the command line said is echoed a line's worth at most, cut between characters.
    const std::string longName = "\xC3\xA9" + std::string(100000, 'a');
    app::Options x;
    EXPECT_FALSE(app::ParseOptions({"--" + longName}, x, err));
    EXPECT_LT(err.size(), 200u);
    EXPECT_FALSE(app::ParseOptions({"--frames", std::string(100000, '9')}, x, err));
    EXPECT_LT(err.size(), 200u);
    // The two-byte letter fills bytes 60 and 61, so a cut after 60 bytes would split it and has to
    // fall back to 59. With the three dots that makes the 62 characters compared below; what
    // follows them is not checked.
    const std::string cut = app::Shortened(std::string(59, 'a') + "\xC3\xA9" + std::string(1000, 'b'));
    EXPECT_EQ(cut.substr(0, 62), std::string(59, 'a') + "...") << "the two-byte letter is left whole, not halved";
    EXPECT_EQ(app::Shortened("showcase"), "showcase");
}

TEST(Options, MatchOptions) {
    app::Options o;
    std::string err;
    ASSERT_TRUE(app::ParseOptions({"--mode", "6", "--tutorial-done"}, o, err)) << err;
    EXPECT_EQ(o.mode, 6);
    EXPECT_TRUE(o.tutorialDone);
    for (const char* bad : {"7", "-1", "two", ""}) {
        app::Options x;
        EXPECT_FALSE(app::ParseOptions({"--mode", bad}, x, err)) << bad;
    }
    // --ads was not on the command line above, so this is the default.
    EXPECT_EQ(o.ads, "fill");
    for (const char* fill : {"fill", "none", "slow"}) {
        app::Options x;
        EXPECT_TRUE(app::ParseOptions({"--ads", fill}, x, err)) << fill;
        EXPECT_EQ(x.ads, fill);
    }
    for (const char* bad : {"", "FILL", "some"}) {
        app::Options x;
        EXPECT_FALSE(app::ParseOptions({"--ads", bad}, x, err)) << bad;
    }
}
