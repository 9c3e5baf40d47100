// Rectangles in their parents, the canvas on the screen, the scaler, and layout groups.
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

using namespace uitest;

// Checks where rectangles end up, from single anchored boxes through scaled canvases and layout
// groups to a canvas placed in the world. The tests set layout fields, step a frame so that the
// layout runs, and compare world corners with numbers worked out by hand. On the fixture's screen
// canvas one unit is one pixel, so those corners are screen pixels. The scaler's arithmetic is
// tested by itself, with no engine.
TEST_F(UiFixture, AnchorsPivotAndSizeGiveTheRectangleOnScreen) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        Vector2 expectMin, expectSize;  // screen pixels
    };
    // The size is the anchors' span plus sizeDelta, and the pivot is the point that the anchored
    // position moves. In the top-right case the pivot lands at (1270, 710), and taking off 200 by
    // 80 gives (1070, 630). In the stretched case 1280 - 40 leaves a width of 1240, starting at
    // 20.
    const Case cases[] = {
        {"centred box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {590, 335}, {100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {200, 80}, {-10, -10}, {1070, 630}, {200, 80}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -20}, {0, 0}, {20, 10}, {1240, 700}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 60}, {0, 5}, {0, 5}, {1280, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rt = CreateUiObject(scene(), c.name, root()).GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->sizeDelta = c.sizeDelta;
        rt->SetAnchoredPosition(c.anchored);
        Frame();
        Vector3 corners[4];
        // Fills four corners: 0 is lower left, 1 upper left and 2 upper right, so 2 minus 0 is the
        // size.
        rt->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.expectMin.x, 1e-3f);
        EXPECT_NEAR(corners[0].y, c.expectMin.y, 1e-3f);
        EXPECT_NEAR(corners[2].x - corners[0].x, c.expectSize.x, 1e-3f);
        EXPECT_NEAR(corners[2].y - corners[0].y, c.expectSize.y, 1e-3f);
    }
}

TEST_F(UiFixture, MovingTheTransformMovesTheRectangleAndFollowsTheScreen) {
    auto* rt = CreateUiObject(scene(), "marker", root()).GetComponent<RectTransform>();
    rt->SetAnchor({0.5f, 0.5f}, {20, 20});
    // Gameplay puts the marker at a screen point through its Transform.
    rt->transform().SetPosition({100, 200, 0});
    // Read before any frame: the move through the Transform already shows as the offset (-540,
    // -160) from the centre anchor. Were it not carried over, the next layout would pull the
    // marker back.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(100 - 640, 200 - 360));
    Frame();
    EXPECT_EQ(Vector2(rt->transform().position()), Vector2(100, 200)) << "the layout keeps it where it was put";

    // The screen grows: the marker keeps its offset from its anchor, the centre.
    t.engine().screen().width = 1920;
    t.engine().screen().height = 1080;
    Frame();
    // The centre moved from (640, 360) to (960, 540), which takes the marker to (420, 380).
    EXPECT_EQ(Vector2(rt->transform().position()), Vector2(100 - 640 + 960, 200 - 360 + 540));
}

TEST(CanvasScalerTest, MatchesWidthAndHeightHalfwayOnALogScale) {
    CanvasScaler s;
    struct Case {
        int w, h;
        float scale;
    };
    // Halfway on a log scale is the geometric mean of the width and height ratios. For 3840 x 1080
    // these are 2 and 1, giving 1.414 where a plain average would give 1.5.
    const Case cases[] = {
        {1920, 1080, 1.0f},
        {1280, 720, 2.0f / 3.0f},
        {2400, 1080, std::sqrt(2400.0f / 1920.0f)},
        {3840, 1080, std::sqrt(2.0f)},
    };
    for (const Case& c : cases) EXPECT_NEAR(s.ScaleFor(c.w, c.h), c.scale, 1e-4f) << c.w << "x" << c.h;
    // At one only the height counts, and 1080 equals the reference height.
    s.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(s.ScaleFor(2400, 1080), 1.0f, 1e-5f);
    s.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    s.scaleFactor = 2.0f;
    EXPECT_EQ(s.ScaleFor(2400, 1080), 2.0f);
}

TEST_F(UiFixture, ScaledCanvasCoversTheScreenInCanvasUnits) {
    Canvas& scaled = CreateScreenCanvas(scene(), "HUD");
    auto* box = CreateUiObject(scene(), "corner", &scaled.transform()).GetComponent<RectTransform>();
    // Pinned by its upper right corner, the box must touch the screen's own corner at either size.
    box->anchorMin = box->anchorMax = box->pivot = {1, 1};
    box->sizeDelta = {300, 150};
    for (Vector2 screen : {Vector2(1280, 720), Vector2(2400, 1080)}) {
        t.engine().screen().width = int(screen.x);
        t.engine().screen().height = int(screen.y);
        Frame();
        // Read after the frame, once the canvas has taken up the new screen size.
        const float s = scaled.scaleFactor();
        Vector3 c[4];
        box->GetWorldCorners(c);
        EXPECT_NEAR(c[2].x, screen.x, 1e-2f);
        EXPECT_NEAR(c[2].y, screen.y, 1e-2f);
        EXPECT_NEAR(c[2].x - c[0].x, 300 * s, 1e-2f) << "sizes are in reference pixels";
    }
}

TEST_F(UiFixture, HorizontalGroupLinesUpActiveChildrenWithSpacing) {
    GameObject& row = Box("row", {100, 100}, {500, 60});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 10;
    group.padding.left = 5;
    group.padding.top = 5;
    RectTransform* kids[4];
    for (int i = 0; i < 4; ++i) {
        kids[i] = Box("cell", {0, 0}, {40.0f + 10 * i, 30}, &row.transform()).GetComponent<RectTransform>();
    }
    // A switched-off child takes neither its width of 50 nor a gap, so the third cell follows the
    // first directly.
    kids[1]->gameObject().SetActive(false);
    Frame();
    const float expectLeft[] = {105, 0, 155, 225};  // 105 + 40 + 10, then + 60 + 10
    for (int i : {0, 2, 3}) {
        Vector3 c[4];
        kids[i]->GetWorldCorners(c);
        EXPECT_NEAR(c[0].x, expectLeft[i], 1e-3f) << i;
        // The row's top is 100 + 60, less 5 of padding.
        EXPECT_NEAR(c[1].y, 155, 1e-3f) << "top edge under the padding";
    }
}

TEST_F(UiFixture, GridFillsRowsThenWrapsAndCentres) {
    GameObject& panel = Box("panel", {0, 0}, {330, 400});
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    // Centring applies to the block of columns, not to each row: the last row has two cells and
    // still starts at x = 5.
    grid.childAlignment = TextAnchor::UpperCenter;
    RectTransform* cells[5];
    for (auto*& c : cells) c = Box("cell", {0, 0}, {1, 1}, &panel.transform()).GetComponent<RectTransform>();
    Frame();
    // Three columns fit (3 x 100 + 2 x 10 = 320 of 330): 5 spare pixels each side.
    const Vector2 expectTopLeft[] = {{5, 400}, {115, 400}, {225, 400}, {5, 330}, {115, 330}};
    for (int i = 0; i < 5; ++i) {
        Vector3 c[4];
        cells[i]->GetWorldCorners(c);
        EXPECT_NEAR(c[1].x, expectTopLeft[i].x, 1e-3f) << i;
        // Rows go down from the top edge at 400; the second starts a cell and a gap lower, at 400
        // - 50 - 20 = 330.
        EXPECT_NEAR(c[1].y, expectTopLeft[i].y, 1e-3f) << i;
        EXPECT_NEAR(c[2].x - c[1].x, 100, 1e-3f);
    }
}

TEST_F(UiFixture, WorldCanvasDrawsInItsOwnUnitsOnItsPlane) {
    QueueReader& reader = t.engine().AddService<QueueReader>(t.engine());
    Canvas& panel = CreateWorldCanvas(scene(), "BarrelHealth", {200, 100}, 0.01f);
    panel.gameObject().layer = 5;
    panel.transform().SetPosition({3, 2, 5});
    GameObject& bar = CreateUiObject(scene(), "bar", &panel.transform());
    // Insets of 10 leave the bar 180 units wide on a 200-unit canvas, from -90 to 90 about the
    // centre.
    bar.GetComponent<RectTransform>()->Stretch({10, 10}, {-10, -10});
    bar.AddComponent<Image>();
    Frame();
    ASSERT_EQ(reader.world.size(), 1u);
    EXPECT_EQ(reader.world[0].list, &panel.drawList());
    EXPECT_EQ(reader.world[0].layer, 5);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex2D& v : panel.drawList().vertices) minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
    EXPECT_NEAR(minX, -90, 1e-3f) << "canvas units, centred on the pivot";
    EXPECT_NEAR(maxX, 90, 1e-3f);
    // The vertices stay in canvas units and the queued matrix places them: 3 + 90 x 0.01 = 3.9.
    // The last component of 1 makes the canvas position count.
    const Vector4 worldCorner = reader.world[0].model * Vector4(maxX, 0, 0, 1);
    EXPECT_NEAR(worldCorner.x, 3.9f, 1e-4f);
    EXPECT_NEAR(worldCorner.z, 5.0f, 1e-4f);
    EXPECT_EQ(ui.Raycast({640, 360}), nullptr) << "world panels do not take the pointer";
}
