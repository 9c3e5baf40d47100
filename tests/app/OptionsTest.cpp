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
