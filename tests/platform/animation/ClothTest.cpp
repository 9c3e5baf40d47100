// Cloth stays pinned to what it hangs from, keeps clear of its colliders while they are on,
// and freezes while it is off.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/core/Mathf.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

struct Sheet {
    GameObject* pin = nullptr;
    Cloth* cloth = nullptr;
    GameObject* obstacle = nullptr;
    ClothCapsuleCollider* capsule = nullptr;
    ClothSphereCollider* first = nullptr;
    ClothSphereCollider* second = nullptr;
};

// A 0.6 x 0.8 sheet hanging from (0, 2, 0) in the XY plane, and an obstacle object carrying a
// horizontal capsule (along X) and a pair of spheres, all switched off until a test wants one.
Sheet Build(Scene& s) {
    Sheet r;
    r.pin = &s.CreateObject("Shoulders");
    r.pin->transform().SetPosition({0, 2, 0});
    GameObject& cape = s.CreateObject("Cape", &r.pin->transform());
    r.cloth = &cape.AddComponent<Cloth>();
    r.cloth->columns = 7;
    r.cloth->rows = 9;
    r.cloth->width = 0.6f;
    r.cloth->length = 0.8f;
    r.obstacle = &s.CreateObject("Leg");
    r.capsule = &r.obstacle->AddComponent<ClothCapsuleCollider>();
    r.capsule->radius = 0.12f;
    r.capsule->height = 1.0f;
    r.capsule->direction = 0;
    r.first = &r.obstacle->AddComponent<ClothSphereCollider>();
    r.first->center = {-0.3f, 0, 0};
    r.first->radius = 0.1f;
    r.second = &r.obstacle->AddComponent<ClothSphereCollider>();
    r.second->center = {0.3f, 0, 0};
    r.second->radius = 0.15f;
    r.cloth->capsuleColliders.push_back(Ref<ClothCapsuleCollider>{r.capsule});
    r.cloth->sphereColliders.push_back({Ref<ClothSphereCollider>{r.first}, Ref<ClothSphereCollider>{r.second}});
    r.capsule->SetEnabled(false);
    r.first->SetEnabled(false);
    return r;
}

float WorstStretch(const Cloth& c) {
    float worst = 0.0f;
    const auto& p = c.positions();
    for (int r = 0; r < c.rows; ++r)
        for (int k = 0; k < c.columns; ++k) {
            size_t i = static_cast<size_t>(r * c.columns + k);
            if (k + 1 < c.columns) worst = std::max(worst, glm::distance(p[i], p[i + 1]) / c.spacingX());
            if (r + 1 < c.rows) worst = std::max(worst, glm::distance(p[i], p[i + static_cast<size_t>(c.columns)]) / c.spacingY());
        }
    return worst;
}

// How deep the deepest particle is inside the obstacle's capsule (or tapered sphere pair).
float Deepest(const Sheet& s, bool pair) {
    float deepest = 0.0f;
    const Transform& t = s.obstacle->transform();
    for (const Vector3& p : s.cloth->positions()) {
        const Vector3 a = t.TransformPoint(pair ? Vector3{-0.3f, 0, 0} : Vector3{-0.38f, 0, 0});
        const Vector3 b = t.TransformPoint(pair ? Vector3{0.3f, 0, 0} : Vector3{0.38f, 0, 0});
        const float u = Clamp01(glm::dot(p - a, b - a) / glm::dot(b - a, b - a));
        const float radius = pair ? Lerp(0.1f, 0.15f, u) : 0.12f;
        deepest = std::max(deepest, radius - glm::distance(p, a + (b - a) * u));
    }
    return deepest;
}

}  // namespace

TEST(Cloth, SheetHasTwoTrianglesPerCellAndStartsLaidOut) {
    TestEngine t;
    InstallAnimation(t.engine());
    Sheet s;
    t.Load([&](Scene& sc) { s = Build(sc); });
    const Cloth& c = *s.cloth;
    ASSERT_EQ(c.positions().size(), 63u);
    ASSERT_EQ(c.triangles().size(), 6u * 8u * 6u);
    for (uint32_t i : c.triangles()) EXPECT_LT(i, 63u);
    EXPECT_NEAR(glm::distance(c.positions()[0], Vector3{-0.3f, 2, 0}), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(c.positions()[62], Vector3{0.3f, 1.2f, 0}), 0.0f, 1e-5f);
}

TEST(Cloth, StaysPinnedAndInOnePieceWhileItsAnchorRunsAndTurns) {
    TestEngine t;
    InstallAnimation(t.engine());
    Sheet s;
    t.Load([&](Scene& sc) { s = Build(sc); });
    float worst = 0.0f, worstPin = 0.0f;
    for (int f = 0; f < 90; ++f) {
        const float a = static_cast<float>(f) * 0.07f;
        // A 2-unit circle at 4.2 units per second, facing along it.
        s.pin->transform().SetPositionAndRotation({2 * std::sin(a), 2, 2 * std::cos(a)}, Euler(0, a * kRad2Deg + 90, 0));
        t.Step();
        const Cloth& c = *s.cloth;
        for (int k = 0; k < c.columns; ++k) {
            Vector3 want = s.cloth->transform().TransformPoint({-0.3f + 0.1f * static_cast<float>(k), 0, 0});
            worstPin = std::max(worstPin, glm::distance(c.positions()[static_cast<size_t>(k)], want));
        }
        worst = std::max(worst, WorstStretch(c));
    }
    EXPECT_LT(worstPin, 1e-5f);
    EXPECT_LT(worst, 1.3f);
    // It swung out behind rather than staying flat.
    EXPECT_GT(glm::distance(s.cloth->vertices().back(), Vector3{0.3f, -0.8f, 0}), 0.05f);
}

TEST(Cloth, KeepsOutOfEnabledCollidersAndPassesThroughDisabledOnes) {
    struct Case {
        bool pair;     // the sphere pair instead of the capsule
        bool enabled;  // the collider's own flag
    };
    for (Case c : {Case{false, true}, Case{false, false}, Case{true, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "pair " << c.pair << " enabled " << c.enabled);
        TestEngine t;
        InstallAnimation(t.engine());
        Sheet s;
        t.Load([&](Scene& sc) { s = Build(sc); });
        if (c.pair) s.first->SetEnabled(c.enabled);
        else s.capsule->SetEnabled(c.enabled);
        t.Step(30);  // hang still first
        // Sweep the obstacle through the sheet from in front to behind, at knee height.
        float deepest = 0.0f;
        for (int f = 0; f <= 30; ++f) {
            s.obstacle->transform().SetPosition({0, 1.5f, 0.4f - 0.8f * static_cast<float>(f) / 30.0f});
            t.Step();
            deepest = std::max(deepest, Deepest(s, c.pair));
        }
        if (c.enabled) EXPECT_LT(deepest, 0.005f);
        else EXPECT_GT(deepest, 0.05f);
    }
}

TEST(Cloth, FreezesWhileDisabledAndHangsFromItsAnchorAgainWhenEnabled) {
    TestEngine t;
    InstallAnimation(t.engine());
    Sheet s;
    t.Load([&](Scene& sc) { s = Build(sc); });
    s.pin->transform().SetPosition({1, 2, 0});
    t.Step(5);  // swinging now
    s.cloth->SetEnabled(false);
    const std::vector<Vector3> frozen = s.cloth->positions();
    s.pin->transform().SetPosition({5, 2, 5});
    t.Step(20);
    for (size_t i = 0; i < frozen.size(); ++i) EXPECT_EQ(s.cloth->positions()[i], frozen[i]) << i;

    s.cloth->SetEnabled(true);
    t.Step(1);
    EXPECT_NEAR(glm::distance(s.cloth->positions()[0], Vector3{4.7f, 2, 5}), 0.0f, 1e-4f);
    EXPECT_LT(WorstStretch(*s.cloth), 1.05f);  // laid out afresh, not stretched from the old place
}
