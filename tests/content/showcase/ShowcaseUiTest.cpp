// The showcase interface fits a desktop window and a wide phone, and its controls answer
// and show that they did.
#include <gtest/gtest.h>

#include "content/showcase/ShowcaseStatus.h"
#include "content/showcase/ShowcaseUi.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

using namespace eng;

// Builds the interface afresh at each size, checks that every drawn vertex lies on the screen,
// then looks up the handlers at fixed fractions of the width and height and presses both sticks.
// Working in fractions lets the same checks serve both aspect ratios.
TEST(ShowcaseUi, FitsTheScreenAndAnswersTheTouchAtBothSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        SCOPED_TRACE(size.w);
        testsupport::TestEngine t;
        // Size and device type are set before the services are installed and the interface is
        // built, so the first layout already uses them.
        t.engine().screen().width = size.w;
        t.engine().screen().height = size.h;
        t.engine().screen().deviceType = DeviceType::Handheld;
        Input& input = InstallInput(t.engine());
        UiSystem& ui = InstallUi(t.engine());
        t.Load([](Scene& s) { content::BuildShowcaseUi(s); });
        t.Step();
        // This has to stop the test on failure, because the next line indexes the first canvas.
        ASSERT_EQ(ui.canvases().size(), 1u);
        const DrawList2D& list = ui.canvases()[0]->drawList();
        ASSERT_GT(list.vertices.size(), 100u);
        for (const Vertex2D& v : list.vertices) {
            // Half a pixel of slack on each side allows for edges that do not fall exactly on the
            // screen's border.
            EXPECT_GE(v.position.x, -0.5f);
            EXPECT_LE(v.position.x, size.w + 0.5f);
            EXPECT_GE(v.position.y, -0.5f);
            EXPECT_LE(v.position.y, size.h + 0.5f);
        }
        // The corners hold the sticks, the bottom middle the weapon bar, the top left the field.
        const float w = float(size.w), h = float(size.h);
        // Heights are measured from the bottom: 0.05 is the weapon bar near the lower edge, 0.69
        // the field well above it.
        EXPECT_TRUE(dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.1f, h * 0.25f})));
        EXPECT_TRUE(dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.9f, h * 0.25f})));
        EXPECT_TRUE(dynamic_cast<Button*>(ui.HandlerAt({w * 0.54f, h * 0.05f})));
        EXPECT_TRUE(dynamic_cast<InputField*>(ui.HandlerAt({w * 0.1f, h * 0.69f})));

        // Finger 1 lands a tenth of the height above the point checked earlier, 72 pixels at 720,
        // and finger 2 a twentieth of the width to the right of its own, 64 pixels at 1280. The
        // touch alone must tilt the sticks up and right, with no drag after it.
        input.FingerDown(1, {w * 0.1f, h * 0.35f});
        input.FingerDown(2, {w * 0.95f, h * 0.25f});
        t.Step();
        auto* left = dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.1f, h * 0.25f}));
        auto* right = dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.9f, h * 0.25f}));
        ASSERT_TRUE(left && right);
        EXPECT_GT(left->Vertical(), 0.1f);
        EXPECT_GT(right->Horizontal(), 0.1f);
    }
}

TEST(ShowcaseUi, ReadoutShowsTheSticksTheHeldSlotAndTheShots) {
    testsupport::TestEngine t;
    t.engine().screen().width = 1280;
    t.engine().screen().height = 720;
    t.engine().screen().deviceType = DeviceType::Handheld;
    Input& input = InstallInput(t.engine());
    UiSystem& ui = InstallUi(t.engine());
    t.Load([](Scene& s) { content::BuildShowcaseUi(s); });
    t.Step();
    auto* status = t.scene().Find("Title")->GetComponent<content::ShowcaseStatus>();
    ASSERT_NE(status, nullptr);
    // Kept as a reference to the live text component, so the last check reads what the readout
    // shows by then, not this first string.
    const Text& line = *status->line;
    EXPECT_EQ(line.text(), "Move +0.00 +0.00   Aim +0.00 +0.00\nSlot 1 held   FIRE x0");

    // Presses and releases the middle of a named control, with a frame after each so that the
    // interface sees them as two separate events. Corners 0 and 2 are diagonally opposite, so
    // their average is the centre.
    auto tap = [&](int finger, const char* name) {
        Vector3 c[4];
        t.scene().Find(name)->GetComponent<RectTransform>()->GetWorldCorners(c);
        const Vector2 middle{(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
        input.FingerDown(finger, middle);
        t.Step();
        input.FingerUp(finger, middle);
        t.Step();
    };
    // Two shots with a change of slot between them show that the count carries over from one slot
    // to the next.
    tap(1, "Slot1");
    tap(2, "AutoShoot");
    tap(1, "Slot2");
    tap(2, "AutoShoot");
    // Slots count from zero here and from one in the readout, so a held value of 2 appears as
    // "Slot 3".
    EXPECT_EQ(status->held(), 2);
    EXPECT_EQ(status->shots(), 2);
    // The held slot's button cannot be pressed again. Slot 1, held a moment ago, must have become
    // pressable once more.
    EXPECT_FALSE(status->slots[2]->interactable());
    EXPECT_TRUE(status->slots[0]->interactable());
    EXPECT_TRUE(status->slots[1]->interactable());

    // The movement stick held straight up, the aim stick straight left, at once.
    const float w = 1280, h = 720;
    auto* left = dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.1f, h * 0.25f}));
    auto* right = dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.9f, h * 0.25f}));
    ASSERT_TRUE(left && right);
    Vector3 lc[4], rc[4];
    left->GetComponent<RectTransform>()->GetWorldCorners(lc);
    right->GetComponent<RectTransform>()->GetWorldCorners(rc);
    const Vector2 leftMiddle{(lc[0].x + lc[2].x) * 0.5f, (lc[0].y + lc[2].y) * 0.5f};
    const Vector2 rightMiddle{(rc[0].x + rc[2].x) * 0.5f, (rc[0].y + rc[2].y) * 0.5f};
    // Both fingers first rest on the centres for a frame, so the moves that follow are drags from
    // a neutral stick.
    input.FingerDown(3, leftMiddle);
    input.FingerDown(4, rightMiddle);
    t.Step();
    // A drag of 400 pixels must read as exactly 1.00, so a stick's output stops at full tilt
    // however far the finger goes.
    input.FingerMove(3, leftMiddle + Vector2{0, 400});
    input.FingerMove(4, rightMiddle - Vector2{400, 0});
    t.Step(2);
    EXPECT_EQ(line.text(), "Move +0.00 +1.00   Aim -1.00 +0.00\nSlot 3 held   FIRE x2");
}
