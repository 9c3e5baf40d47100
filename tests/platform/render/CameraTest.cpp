// Camera maths: projection handedness, screen points and rays, frustum planes.
#include <gtest/gtest.h>

#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestEngine.h"

using namespace eng;

namespace {

struct CameraFixture : ::testing::Test {
    testsupport::TestEngine t;
    Camera* cam = nullptr;
    void SetUp() override {
        InstallRenderer(t.engine(), {});
        t.engine().screen().width = 1280;
        t.engine().screen().height = 720;
        t.Load([&](Scene& s) {
            GameObject& go = s.CreateObject("Cam");
            go.transform().SetPosition({1, 2, -5});
            go.transform().SetRotation(Euler(10, 20, 0));
            cam = &go.AddComponent<Camera>();
        });
    }
};

}  // namespace

TEST_F(CameraFixture, LeftHandedProjection) {
    // Straight ahead along +Z, +X to the right and +Y up on the screen.
    cam->transform().SetPosition({0, 0, 0});
    cam->transform().SetRotation(Quaternion{1, 0, 0, 0});
    Vector3 ahead = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(ahead.x, 640, 1e-3);
    EXPECT_NEAR(ahead.y, 360, 1e-3);
    EXPECT_NEAR(ahead.z, 10, 1e-4);
    EXPECT_GT(cam->WorldToScreenPoint({2, 0, 10}).x, 640);
    EXPECT_GT(cam->WorldToScreenPoint({0, 2, 10}).y, 360);
    // A yaw of +90 degrees turns the view to +X.
    cam->transform().SetRotation(Euler(0, 90, 0));
    EXPECT_NEAR(cam->WorldToScreenPoint({10, 0, 0}).x, 640, 1e-2);
    EXPECT_GT(cam->WorldToScreenPoint({10, 0, 0}).z, 0);
}

TEST_F(CameraFixture, ScreenPointsAndRaysAgree) {
    struct Case {
        bool ortho;
        Vector4 rect;
        Vector3 screen;
    } cases[] = {
        {false, {0, 0, 1, 1}, {640, 360, 0}},  {false, {0, 0, 1, 1}, {10, 700, 0}},
        {false, {0.5f, 0.25f, 0.5f, 0.5f}, {900, 300, 0}}, {true, {0, 0, 1, 1}, {100, 50, 0}},
        {true, {0.1f, 0.1f, 0.3f, 0.8f}, {200, 400, 0}},
    };
    for (const Case& c : cases) {
        cam->orthographic = c.ortho;
        cam->rect = c.rect;
        Ray ray = cam->ScreenPointToRay(c.screen);
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5);
        for (float d : {1.0f, 7.5f, 40.0f}) {
            Vector3 back = cam->WorldToScreenPoint(ray.GetPoint(d));
            EXPECT_NEAR(back.x, c.screen.x, 0.05f) << c.ortho << " d=" << d;
            EXPECT_NEAR(back.y, c.screen.y, 0.05f) << c.ortho << " d=" << d;
        }
        // ScreenToWorldPoint lands at the asked depth on the same ray.
        Vector3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 12.0f});
        EXPECT_NEAR(cam->WorldToScreenPoint(w).z, 12.0f, 1e-3);
        EXPECT_NEAR(cam->WorldToScreenPoint(w).x, c.screen.x, 0.05f);
    }
}

TEST_F(CameraFixture, FrustumPlanesTestBoxesJustInsideAndOutside) {
    cam->transform().SetPosition({0, 0, 0});
    cam->transform().SetRotation(Quaternion{1, 0, 0, 0});
    cam->fieldOfView = 90.0f;  // at depth z the view is +-z high and +-z*aspect wide
    cam->nearClipPlane = 1.0f;
    cam->farClipPlane = 100.0f;
    Plane planes[6];
    cam->CalculateFrustumPlanes(planes);
    const float aspect = 1280.0f / 720.0f;
    // A box of half-size e at depth z touches the slanted side planes until its near-side edge
    // crosses them: top and bottom at |y| = z + 2e, the sides at |x| = aspect (z + e) + e.
    const Vector3 small{0.1f};
    const float top = 10.2f, side = aspect * 10.1f + 0.1f;
    struct Case {
        Vector3 center;
        bool visible;
    } cases[] = {
        {{0, 0, 50}, true},
        {{0, top - 0.01f, 10}, true},      {{0, top + 0.01f, 10}, false},      // top
        {{0, -top + 0.01f, 10}, true},     {{0, -top - 0.01f, 10}, false},     // bottom
        {{side - 0.01f, 0, 10}, true},     {{side + 0.01f, 0, 10}, false},     // right
        {{-side + 0.01f, 0, 10}, true},    {{-side - 0.01f, 0, 10}, false},    // left
        {{0, 0, 0.91f}, true},             {{0, 0, 0.89f}, false},             // near
        {{0, 0, 100.09f}, true},           {{0, 0, 100.11f}, false},           // far
        {{0, 0, -10}, false},              // behind
    };
    for (const Case& c : cases) EXPECT_EQ(TestPlanesAABB(planes, 6, {c.center, small}), c.visible) << c.center.x << "," << c.center.y << "," << c.center.z;
    // The planes point inward: the view's centre is on the positive side of all of them.
    for (const Plane& p : planes) EXPECT_GT(p.GetDistanceToPoint({0, 0, 50}), 0.0f);
}

TEST_F(CameraFixture, MainCameraIsTheEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(t.scene()), nullptr);
    cam->gameObject().tag = "MainCamera";
    cam->SetEnabled(false);
    cam->SetEnabled(true);
    EXPECT_EQ(Camera::main(t.scene()), cam);
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(t.scene()), nullptr);
}
