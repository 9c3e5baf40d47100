#pragma once
// Adding to a stored counter (the screenshot number, coins, points) that an edited save file
// may already hold at the very end of int's range: the sum stops at INT_MAX or INT_MIN
// instead of overflowing, which is undefined and would wrap a balance to a large negative.
#include <limits>

namespace eng {

constexpr int SaturatingAdd(int a, int b) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    if (b > 0 && a > kMax - b) return kMax;
    if (b < 0 && a < kMin - b) return kMin;
    return a + b;
}

}  // namespace eng
