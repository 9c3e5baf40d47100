#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Mathf.h"

using namespace eng;

namespace {
void ExpectVec(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Mathf, MoveTowardsStopsOnTheTarget) {
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
    EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The target is 5 away, so a step of 2.5 lands halfway. The larger step below stops on the
    // target instead of passing it.
    ExpectVec(MoveTowards(Vector3{0}, Vector3{3, 4, 0}, 2.5f), {1.5f, 2.0f, 0});
    ExpectVec(MoveTowards(Vector3{0}, Vector3{3, 4, 0}, 100.0f), {3, 4, 0});
    // The two colours differ by 1 in both y and z, a distance of sqrt(2). A step of 0.1 is shared
    // between them, so y falls by about 0.071 and not by 0.1.
    Vector4 c = MoveTowards(Vector4{1, 1, 1, 1}, Vector4{1, 0, 0, 1}, 0.1f);
    EXPECT_NEAR(c.y, 1.0f - 0.1f / std::sqrt(2.0f), 1e-5f) << "colours move as 4-vectors";
}

TEST(Mathf, LerpIsClampedAndQuaternionsTakeTheShortWay) {
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    Quaternion a = Euler(0, 10, 0), b = Euler(0, 350, 0);
    // The short way from 10 to 350 degrees passes through 0, the long way through 180. DeltaAngle
    // is used because a result just under 360 is also close to 0.
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(Slerp(a, b, 0.5f)).y), 0.0f, 1e-3f);
    EXPECT_NEAR(DeltaAngle(0, EulerAngles(Lerp(a, b, 0.5f)).y), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(Lerp(a, b, 0.3f)), 1.0f, 1e-6f) << "normalised";
    EXPECT_NEAR(EulerAngles(Slerp(Euler(0, 0, 0), Euler(0, 90, 0), 5.0f)).y, 90.0f, 1e-3f);
}

TEST(Mathf, DeltaAngleIsShortestSigned) {
    struct Case {
        float from, to, expect;
    } cases[] = {{10, 30, 20}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 90, 90}};
    // Exactly half a turn comes out as +180, and whole turns drop out first: 540 is 360 + 180, and
    // -720 to 90 is simply 90.
    for (auto c : cases) EXPECT_NEAR(DeltaAngle(c.from, c.to), c.expect, 1e-4f) << c.from << " -> " << c.to;
}

TEST(Mathf, EulerConventionLeftHandedYUp) {
    // Positive yaw turns +Z toward +X; positive pitch tips +Z down; positive roll turns +X up.
    ExpectVec(Euler(0, 90, 0) * kForward, {1, 0, 0});
    ExpectVec(Euler(90, 0, 0) * kForward, {0, -1, 0});
    ExpectVec(Euler(0, 0, 90) * kRight, {0, 1, 0});
    // Applied Z, then X, then Y: roll first, yaw last.
    Quaternion q = Euler(30, 60, 45);
    // A quaternion product applies its rightmost factor first, so the roll stands last in this
    // line.
    Quaternion manual = AngleAxis(60, kUp) * AngleAxis(30, kRight) * AngleAxis(45, kForward);
    EXPECT_NEAR(Angle(q, manual), 0.0f, 1e-2f);
    // Round trips, including a negative input that reads back in 0..360.
    struct Case {
        Vector3 in, out;
    } cases[] = {{{30, 60, 45}, {30, 60, 45}}, {{0, -90, 0}, {0, 270, 0}}, {{-20, 10, 5}, {340, 10, 5}},
                 {{0, 0, 0}, {0, 0, 0}}};
    // Angles read back in 0..360, so a yaw of -90 returns as 270 and a pitch of -20 as 340.
    for (auto c : cases) ExpectVec(EulerAngles(Euler(c.in)), c.out, 1e-2f);
    // Straight up: the yaw survives.
    Vector3 up = EulerAngles(Euler(-90, 40, 0));
    // At a pitch of -90 yaw and roll turn about the same axis, so several angle triples describe
    // one pose. Comparing the rebuilt rotations avoids depending on which triple is returned.
    EXPECT_NEAR(Angle(Euler(up), Euler(-90, 40, 0)), 0.0f, 0.05f);
}

TEST(Mathf, LookRotation) {
    ExpectVec(LookRotation({1, 0, 0}) * kForward, {1, 0, 0});
    ExpectVec(LookRotation({1, 0, 0}) * kUp, {0, 1, 0});
    EXPECT_NEAR(EulerAngles(LookRotation({-1, 0, 0})).y, 270.0f, 1e-3f);
    EXPECT_NEAR(Angle(LookRotation({0, 0, 0}), Quaternion{1, 0, 0, 0}), 0.0f, 1e-4f) << "zero gives identity";
    ExpectVec(LookRotation({0, 1, 0}) * kForward, {0, 1, 0});  // along up still points the right way
}

TEST(Mathf, SameVectorUsesSquaredDistance) {
    EXPECT_TRUE(SameVector({1, 2, 3}, {1, 2, 3}));
    // The squared gap here is about 8.1e-11 and passes; the next one is about 4e-10 and fails. The
    // limit lies between them.
    EXPECT_TRUE(SameVector({1, 2, 3}, {1, 2, 3.000009f}));
    EXPECT_FALSE(SameVector({1, 2, 3}, {1, 2, 3.00002f}));
}

TEST(Mathf, RoundToEvenAndN0) {
    struct RoundCase {
        double in;
        int out;
    } rounds[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}, {2.4, 2}, {2.6, 3},
                  {99.5, 100}};
    // Ties go to the even neighbour on both sides of zero, so 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. Values off the tie round to the nearest as usual.
    for (auto c : rounds) EXPECT_EQ(RoundToEven(c.in), c.out) << c.in;

    struct FormatCase {
        int64_t in;
        const char* out;
    } formats[] = {{0, "0"},         {-1, "-1"},         {999, "999"},          {1000, "1,000"},
                   {1234, "1,234"},  {-1234, "-1,234"},  {1234567, "1,234,567"}, {100000, "100,000"},
                   {INT32_MIN, "-2,147,483,648"}};
    for (auto c : formats) EXPECT_EQ(FormatN0(c.in), c.out);
    // Fractions follow the same tie rule before grouping: 1234.5 drops to the even 1234, while
    // 1235.5 rises to 1236.
    EXPECT_EQ(FormatN0(1234.5), "1,234");
    EXPECT_EQ(FormatN0(1235.5), "1,236");
}

TEST(Mathf, SaturatingAddStopsAtTheLimitsOfInt) {
    constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    } cases[] = {
        {2, 3, 5},           {-2, -3, -5},         {kMost - 7, 10, kMost}, {kMost, 1, kMost},
        {kMost, kMost, kMost}, {kLeast + 1, -2, kLeast}, {kLeast, kLeast, kLeast}, {kMost, kLeast, -1},
        {kMost - 10, 10, kMost}, {kMost, -1, kMost - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
