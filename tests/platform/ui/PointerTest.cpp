// The pointer: what it hits, what it presses, and several fingers at once.
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "tests/platform/ui/UiFixture.h"

using namespace uitest;

namespace {

// Exercises pointer input from hit testing up to buttons and joysticks, with the mouse and with
// several fingers. Input calls queue events, a Frame lets the UI handle them, and the tests then
// read listener counts, button state or stick direction. Raycasts are asked directly and need no
// frame in between. A press binds its pointer to the widget it landed on until the lift, which is
// why the order of down, move, up and Frame matters throughout.
struct ButtonLog {
    int press = 0, release = 0, click = 0;
    // The listeners capture this log's address, so it must stay in place for as long as the button
    // can raise events.
    void Attach(Button& b) {
        b.onPress.AddListener([this] { ++press; });
        b.onRelease.AddListener([this] { ++release; });
        b.onClick.AddListener([this] { ++click; });
    }
};

}  // namespace

TEST_F(UiFixture, HitTestFindsTheTopmostGraphicThatTakesThePointer) {
    Image& back = Box("back", {0, 0}, {400, 400}).AddComponent<Image>();
    Image& front = Box("front", {100, 100}, {100, 100}).AddComponent<Image>();
    Image& glass = Box("glass", {0, 0}, {400, 400}).AddComponent<Image>();
    // The glass is drawn over both images, so if it took the pointer it would be the answer at
    // (150, 150) and at (20, 20).
    glass.raycastTarget = false;
    Image& hidden = Box("hidden", {0, 0}, {50, 50}).AddComponent<Image>();
    hidden.gameObject().SetActive(false);

    EXPECT_EQ(ui.Raycast({150, 150}), &front) << "later sibling on top; the glass lets it through";
    EXPECT_EQ(ui.Raycast({20, 20}), &back) << "inactive objects are not hit";
    EXPECT_EQ(ui.Raycast({500, 500}), nullptr);

    // Now drawn before the back image, which covers it at the shared point.
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(ui.Raycast({150, 150}), &back) << "sibling order is drawing order";

    // A second canvas drawn above takes the point; a disabled one takes nothing.
    GameObject& topRoot = CreateUiObject(scene(), "Popup");
    Canvas& top = topRoot.AddComponent<Canvas>();
    top.sortingOrder = 5;
    Image& popup = Box("popup", {0, 0}, {300, 300}, &topRoot.transform()).AddComponent<Image>();
    EXPECT_EQ(ui.Raycast({150, 150}), &popup);
    top.SetEnabled(false);
    EXPECT_EQ(ui.Raycast({150, 150}), &back);
    canvas->SetEnabled(false);
    EXPECT_EQ(ui.Raycast({150, 150}), nullptr);
}

TEST_F(UiFixture, HitTestFollowsRotationAndScale) {
    GameObject& arrow = Box("arrow", {0, 0}, {200, 20});
    auto* rt = arrow.GetComponent<RectTransform>();
    // With the pivot in the middle the bar turns about (640, 360). Lying flat it spans x 540 to
    // 740 and y 350 to 370; turned by 90 degrees it spans x 630 to 650 and y 260 to 460, so (640,
    // 440) is inside and (720, 360) is not.
    rt->pivot = {0.5f, 0.5f};
    rt->SetAnchoredPosition({640, 360});
    arrow.AddComponent<Image>();
    arrow.transform().SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(ui.Raycast({640, 440})) << "turned upright, it covers above the centre";
    EXPECT_FALSE(ui.Raycast({720, 360}));
    arrow.transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_TRUE(ui.Raycast({720, 360})) << "a half turn about y still faces the screen";
}

TEST_F(UiFixture, ButtonPressReleaseAndClick) {
    GameObject& go = Box("fire", {100, 100}, {100, 50});
    go.AddComponent<Image>();
    Box("label", {0, 0}, {100, 50}, &go.transform()).AddComponent<Text>().SetText("Fire");
    Button& button = go.AddComponent<Button>();
    ButtonLog log;
    log.Attach(button);

    input.MoveMouse({150, 120});  // over the label: the press reaches the button under it
    input.PressMouseButton(0);
    Frame();
    EXPECT_EQ(log.press, 1);
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(go.GetComponent<Image>()->tint, button.colors.pressedColor);
    Frame();
    EXPECT_EQ(log.press, 1) << "held is not pressed again";
    input.ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(log.release, 1);
    EXPECT_EQ(log.click, 1);
    EXPECT_EQ(go.GetComponent<Image>()->tint, button.colors.normalColor);

    // Dragged off before letting go: released, but no click.
    input.PressMouseButton(0);
    Frame();
    input.MoveMouse({600, 600});
    Frame();
    input.ReleaseMouseButton(0);
    Frame();
    // The counts run on from the first hold: the second adds a press and a release, and the click
    // count stays at one because the lift came outside the button. The release still goes to the
    // button that took the press.
    EXPECT_EQ(log.press, 2);
    EXPECT_EQ(log.release, 2);
    EXPECT_EQ(log.click, 1);

    // Not interactable: it still stops the pointer but does nothing.
    button.SetInteractable(false);
    // The tint changes within the call itself, with no frame needed.
    EXPECT_EQ(go.GetComponent<Image>()->tint, button.colors.disabledColor);
    Click({150, 120});
    EXPECT_EQ(log.press, 2);
    EXPECT_EQ(log.click, 1);
}

TEST_F(UiFixture, AHoldEndsWhenTheButtonIsHiddenOrDisabledUnderTheFinger) {
    GameObject& go = Box("autoshoot", {0, 0}, {100, 100});
    go.AddComponent<Image>();
    Button& button = go.AddComponent<Button>();
    ButtonLog log;
    log.Attach(button);
    input.FingerDown(1, {50, 50});
    Frame();
    // The release must be raised inside this call, as no Frame runs before the check. Code that
    // fires while a button is held would otherwise never hear that the hold ended.
    go.SetActive(false);
    EXPECT_EQ(log.release, 1) << "hiding a held button releases it";
    input.FingerUp(1, {50, 50});
    Frame();
    EXPECT_EQ(log.release, 1) << "and the lift later adds nothing";
    EXPECT_EQ(log.click, 0);

    go.SetActive(true);
    // A fresh finger gives the second half a new hold, and the counts carry on from one release.
    input.FingerDown(2, {50, 50});
    Frame();
    button.SetInteractable(false);
    EXPECT_EQ(log.release, 2);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(UiFixture, ATapBetweenTwoFramesStillClicks) {
    GameObject& go = Box("slot", {0, 0}, {100, 100});
    go.AddComponent<Image>();
    ButtonLog log;
    log.Attach(go.AddComponent<Button>());
    // Both events wait for the same Frame. Looking only at which fingers are down at that moment
    // would find none, so the events have to be played through in order.
    input.FingerDown(9, {50, 50});
    input.FingerUp(9, {50, 50});
    Frame();
    EXPECT_EQ(log.press, 1);
    EXPECT_EQ(log.release, 1);
    EXPECT_EQ(log.click, 1);
}

// Places two sticks and a button far enough apart for three fingers to work them together. A base
// of 200 gives a radius of 100 pixels, so a finger 50 pixels from the centre reads 0.5.
struct SticksFixture : UiFixture {
    Joystick* left = nullptr;
    Joystick* right = nullptr;
    Button* shoot = nullptr;
    ButtonLog shootLog;

    // A stick: zone at `corner`, a base of 200 at the zone's centre, a knob of 80 on it.
    Joystick& Stick(const char* name, Vector2 corner) {
        GameObject& zone = Box(name, corner, {400, 400});
        // Fully transparent, yet it still takes a finger that lands in the zone but off the base.
        zone.AddComponent<Image>().color = {1, 1, 1, 0};
        GameObject& base = CreateUiObject(scene(), "base", &zone.transform());
        base.GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {200, 200});
        base.AddComponent<Image>();
        GameObject& knob = CreateUiObject(scene(), "knob", &base.transform());
        knob.GetComponent<RectTransform>()->SetAnchor({0.5f, 0.5f}, {80, 80});
        knob.AddComponent<Image>();
        Joystick& j = zone.AddComponent<Joystick>();
        j.background = base.GetComponent<RectTransform>();
        j.handle = knob.GetComponent<RectTransform>();
        // A fraction of the radius: offsets shorter than 10 pixels read as zero. Longer ones are
        // not rescaled, so 50 pixels still gives 0.5.
        j.deadZone = 0.1f;
        return j;
    }
    SticksFixture() {
        left = &Stick("left", {0, 0});      // base centre (200, 200)
        right = &Stick("right", {880, 0});  // base centre (1080, 200)
        GameObject& b = Box("shoot", {600, 500}, {100, 100});
        b.AddComponent<Image>();
        shoot = &b.AddComponent<Button>();
        shootLog.Attach(*shoot);
    }
};

TEST_F(SticksFixture, TwoSticksAndAButtonUnderThreeFingersAtOnce) {
    input.FingerDown(1, {250, 200});   // left stick, half way right
    input.FingerDown(2, {1080, 300});  // right stick, full up
    input.FingerDown(3, {650, 550});   // the button
    Frame();
    EXPECT_NEAR(left->Horizontal(), 0.5f, 1e-4f);
    EXPECT_NEAR(left->Vertical(), 0.0f, 1e-4f);
    EXPECT_NEAR(right->Vertical(), 1.0f, 1e-4f);
    EXPECT_TRUE(shoot->isPressed());
    EXPECT_EQ(shootLog.press, 1);

    // Each finger keeps its stick, even when it wanders over the other one's zone.
    input.FingerMove(1, {200, 100});
    // This is 380 pixels left of the right base's centre, so the direction is cut to -1 and the
    // knob stops 100 pixels out.
    input.FingerMove(2, {700, 200});
    Frame();
    EXPECT_NEAR(left->Vertical(), -1.0f, 1e-4f);
    EXPECT_NEAR(left->Horizontal(), 0.0f, 1e-4f);
    EXPECT_NEAR(right->Horizontal(), -1.0f, 1e-4f) << "held to the unit circle";
    EXPECT_NEAR(Vector2(right->handle->anchoredPosition()).x, -100.0f, 1e-3f) << "the knob sits on the rim";

    input.FingerUp(1, {200, 100});
    Frame();
    EXPECT_EQ(left->Direction(), Vector2(0, 0));
    EXPECT_EQ(left->handle->anchoredPosition(), Vector2(0, 0));
    EXPECT_NE(right->Direction(), Vector2(0, 0)) << "the other stick is still held";
    EXPECT_TRUE(shoot->isPressed());

    input.FingerUp(3, {650, 550});
    Frame();
    EXPECT_EQ(shootLog.release, 1);
    EXPECT_EQ(shootLog.click, 1);
}

TEST_F(SticksFixture, DirectionHasADeadZoneAndComponentsWithinOne) {
    struct Case {
        Vector2 finger;
        Vector2 direction;
    };
    // Offsets are taken from the base centre (200, 200) and divided by 100. The third case has an
    // offset of (200, 200), longer than the radius, and is scaled back to length one; the last has
    // length 0.707 and passes unchanged.
    const Case cases[] = {
        {{205, 205}, {0, 0}},               // inside the dead zone (0.07 of the radius)
        {{300, 200}, {1, 0}},               // on the rim
        {{400, 400}, {0.70711f, 0.70711f}}, // far outside, diagonally: held to the circle
        {{150, 150}, {-0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        input.FingerDown(1, c.finger);
        Frame();
        EXPECT_NEAR(left->Horizontal(), c.direction.x, 1e-4f) << c.finger.x << "," << c.finger.y;
        EXPECT_NEAR(left->Vertical(), c.direction.y, 1e-4f);
        // The same finger number serves every case, so it must be lifted and a frame run before it
        // can press again.
        input.FingerUp(1, c.finger);
        Frame();
    }
}

TEST_F(SticksFixture, AFloatingStickCentresUnderTheFingerAndGoesBack) {
    left->joystickType = Joystick::Type::Floating;
    input.FingerDown(1, {100, 300});
    Frame();
    EXPECT_EQ(left->Direction(), Vector2(0, 0)) << "the base came to the finger";
    // Measured from the moved base at (100, 300), not from the zone's centre, 50 pixels to the
    // right is half way.
    input.FingerMove(1, {150, 300});
    Frame();
    EXPECT_NEAR(left->Horizontal(), 0.5f, 1e-4f);
    input.FingerUp(1, {150, 300});
    Frame();
    // An anchored position of zero is the base's resting place at the centre of its zone.
    EXPECT_EQ(left->background->anchoredPosition(), Vector2(0, 0));
}

TEST_F(SticksFixture, HandheldMouseDrivesAStickAsAFinger) {
    t.engine().screen().deviceType = DeviceType::Handheld;
    // Straight above the left base's centre by one full radius, which a finger would turn into
    // full up.
    input.MoveMouse({200, 300});
    input.PressMouseButton(0);
    Frame();
    EXPECT_NEAR(left->Vertical(), 1.0f, 1e-4f);
}
