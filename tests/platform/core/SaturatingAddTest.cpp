// Stored counters stop at the ends of int's range instead of wrapping round.
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/SaturatingAdd.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();

TEST(SaturatingAdd, StopsAtEitherEndAndAddsExactlyInBetween) {
    struct Case {
        int a, b, sum;
    } cases[] = {
        {kMax, 1, kMax},          {kMax - 1, 1, kMax},      {kMax - 5, 10, kMax}, {kMax, kMax, kMax},
        {kMin, -1, kMin},         {kMin + 1, -2, kMin},     {kMin, kMin, kMin},   {kMax, kMin, -1},
        {kMin, kMax, -1},         {kMax, -1, kMax - 1},     {kMin, 1, kMin + 1},  {10, -25, -15},
        {0, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    static_assert(eng::SaturatingAdd(kMax, 1) == kMax, "usable where a constant is needed");
}

}  // namespace
