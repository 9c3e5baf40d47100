/*
 * Checks which addresses count as openable and what a refusal writes to the log. The table calls
 * the predicate directly, while the second test goes through OpenURL with its last argument false
 * and reads the log stream afterwards.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/app/Url.h"

TEST(OpenURL, OnlyHttpAndHttpsAddressesWithAHost) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/game?id=1", true},
        {"http://example.org", true},
        {"HTTPS://Example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {" https://example.org", false},
        {"", false},
        {"example.org", false},
    };
    // Streaming the address into the expectation names the failing row, since the loop gives every
    // row the same source location.
    for (const Case& c : cases) EXPECT_EQ(eng::IsOpenableUrl(c.url), c.ok) << c.url;
}

TEST(OpenURL, RefusalIsOneTamedLine) {
    std::ostringstream log;
    // The address carries a newline and an escape byte, so copying it raw into the log would break
    // the single line checked below.
    EXPECT_FALSE(eng::OpenURL("file:///x\n\x1b[2Jinjected", log, false));
    const std::string line = log.str();
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_NE(line.find("refused"), std::string::npos);
    // A fresh stream is needed, as the first one already holds the refusal.
    std::ostringstream quiet;
    EXPECT_TRUE(eng::OpenURL("https://example.org", quiet, false));
    EXPECT_TRUE(quiet.str().empty());
}
