// The showcase interface fits a desktop window and a wide phone, and its controls answer.
#include <gtest/gtest.h>

#include "content/showcase/ShowcaseUi.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiSystem.h"
#include "tests/support/TestEngine.h"

using namespace eng;

TEST(ShowcaseUi, FitsTheScreenAndAnswersTheTouchAtBothSizes) {
    struct Size {
        int w, h;
    };
    for (Size size : {Size{1280, 720}, Size{2400, 1080}}) {
        SCOPED_TRACE(size.w);
        testsupport::TestEngine t;
        t.engine().screen().width = size.w;
        t.engine().screen().height = size.h;
        t.engine().screen().deviceType = DeviceType::Handheld;
        Input& input = InstallInput(t.engine());
        UiSystem& ui = InstallUi(t.engine());
        t.Load([](Scene& s) { content::BuildShowcaseUi(s); });
        t.Step();
        ASSERT_EQ(ui.canvases().size(), 1u);
        const DrawList2D& list = ui.canvases()[0]->drawList();
        ASSERT_GT(list.vertices.size(), 100u);
        for (const Vertex2D& v : list.vertices) {
            EXPECT_GE(v.position.x, -0.5f);
            EXPECT_LE(v.position.x, size.w + 0.5f);
            EXPECT_GE(v.position.y, -0.5f);
            EXPECT_LE(v.position.y, size.h + 0.5f);
        }
        // The corners hold the sticks, the bottom middle the weapon bar, the top left the field.
        const float w = float(size.w), h = float(size.h);
        EXPECT_TRUE(dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.1f, h * 0.25f})));
        EXPECT_TRUE(dynamic_cast<Joystick*>(ui.HandlerAt({w * 0.9f, h * 0.25f})));
        EXPECT_TRUE(dynamic_cast<Button*>(ui.HandlerAt({w * 0.54f, h * 0.05f})));
        EXPECT_TRUE(dynamic_cast<InputField*>(ui.HandlerAt({w * 0.1f, h * 0.75f})));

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
