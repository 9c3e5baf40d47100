// Input read per frame: keys, axes with smoothing, buttons, the mouse, fingers and typed text.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/input/Input.h"
#include "platform/input/Utf8.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

// Tests feed events to input and then call Frame to have them counted. The engine must stay
// declared above input, since members are built in that order and input is installed into it.
struct InputFixture : ::testing::Test {
    TestEngine t;
    Input& input = InstallInput(t.engine());
    InputFixture() { t.Load(); }
    // The default of 0.1 s moves a smoothed axis by 0.3.
    void Frame(double dt = 0.1) { t.Step(1, dt); }
};

}  // namespace

TEST_F(InputFixture, KeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
    input.PressKey(KeyCode::Y);
    EXPECT_FALSE(input.GetKey(KeyCode::Y)) << "scripted input waits for the next frame";
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Y));
    EXPECT_TRUE(input.GetKey(KeyCode::Y));
    // The second frame parts the edge from the state: the press is over, but the key is still
    // held.
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Y));
    EXPECT_TRUE(input.GetKey(KeyCode::Y));
    input.ReleaseKey(KeyCode::Y);
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Y));
    EXPECT_FALSE(input.GetKey(KeyCode::Y));
    Frame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Y));
}

TEST_F(InputFixture, TapWithinOneFrameIsBothDownAndUp) {
    input.PressKey(KeyCode::Escape);
    input.ReleaseKey(KeyCode::Escape);
    // Both events fall into one frame. The edges are kept although the key ends up released, so a
    // quick tap is not lost when frames are long.
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
}

TEST_F(InputFixture, InputGivenDuringAFrameCountsForThatFrame) {
    bool seen = false;
    auto& probe = t.scene().CreateObject("p").AddComponent<testsupport::Probe>();
    // A press made inside an update is seen by the very next read, unlike one made between frames,
    // which waits for the next Step.
    probe.onUpdate = [&] {
        input.PressKey(KeyCode::Space);
        seen = input.GetButtonDown("Jump");
    };
    Frame();
    EXPECT_TRUE(seen);
}

TEST_F(InputFixture, HorizontalAxisRisesFallsAndSnapsOnReverse) {
    input.PressKey(KeyCode::D);
    // The axis rises by 3 per second, so 0.1 s adds 0.3. The fourth frame would give 1.2 and is
    // held at 1.
    const float rising[] = {0.3f, 0.6f, 0.9f, 1.0f};
    for (float expected : rising) {
        Frame(0.1);
        EXPECT_NEAR(input.GetAxis("Horizontal"), expected, 1e-5f);
    }
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    // Reversing drops to zero at once, then moves toward the new side.
    input.ReleaseKey(KeyCode::D);
    input.PressKey(KeyCode::LeftArrow);
    // Moving on from 1.0 without the drop would give 0.7; starting again from zero gives -0.3.
    Frame(0.1);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.3f, 1e-5f);
    input.ReleaseKey(KeyCode::LeftArrow);
    // With no key held the axis returns to zero at the same rate: -0.3 + 0.05 * 3 = -0.15.
    Frame(0.05);
    EXPECT_NEAR(input.GetAxis("Horizontal"), -0.15f, 1e-5f);
}

TEST_F(InputFixture, AxisKeepsSmoothingInFramesNobodyReads) {
    input.PressKey(KeyCode::W);
    // Nothing reads the axis during these frames, yet it gains 3 * 0.3 = 0.9, so smoothing follows
    // the frames and not the calls to GetAxis.
    t.Step(3, 0.1);
    EXPECT_NEAR(input.GetAxis("Vertical"), 0.9f, 1e-5f);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    // An unknown name reads as zero, not as an error.
    EXPECT_EQ(input.GetAxis("No such axis"), 0.0f);
}

TEST_F(InputFixture, ButtonsFollowTheirKeysAndMouseButtons) {
    struct Case {
        const char* button;
        std::function<void()> press, release;
    };
    // Fire1 is listed twice because a mouse button and a key both drive it. Callables let one loop
    // press either kind.
    const Case cases[] = {
        {"Fire1", [&] { input.PressMouseButton(0); }, [&] { input.ReleaseMouseButton(0); }},
        {"Fire1", [&] { input.PressKey(KeyCode::LeftControl); }, [&] { input.ReleaseKey(KeyCode::LeftControl); }},
        {"Jump", [&] { input.PressKey(KeyCode::Space); }, [&] { input.ReleaseKey(KeyCode::Space); }},
        {"Fire2", [&] { input.PressMouseButton(1); }, [&] { input.ReleaseMouseButton(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        c.press();
        Frame();
        EXPECT_TRUE(input.GetButtonDown(c.button));
        EXPECT_TRUE(input.GetButton(c.button));
        // Each case ends with its button up, which the next one needs to see a fresh press.
        c.release();
        Frame();
        EXPECT_TRUE(input.GetButtonUp(c.button));
        EXPECT_FALSE(input.GetButton(c.button));
    }
    EXPECT_FALSE(input.GetButton("Nothing"));
}

TEST_F(InputFixture, MousePositionAndMovementAxes) {
    input.MoveMouse({100, 50});
    // This frame settles the starting position, so the next one measures just the second move.
    Frame();
    input.MoveMouse({130, 30});
    Frame();
    EXPECT_EQ(input.mousePosition(), Vector2(130, 30));
    // The move is (30, -20), and the axes give a tenth of it with no smoothing.
    EXPECT_NEAR(input.GetAxis("Mouse X"), 3.0f, 1e-5f);
    EXPECT_NEAR(input.GetAxis("Mouse Y"), -2.0f, 1e-5f);
    Frame();
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f) << "no movement, no axis";
}

TEST_F(InputFixture, TwoFingersGetStableIdsAndPhases) {
    input.FingerDown(501, {10, 10});
    input.FingerDown(777, {900, 20});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The ids the fingers came with, 501 and 777, are replaced by small ones counted from 0 in
    // order of arrival.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);

    input.FingerMove(777, {920, 25});
    Frame();
    // A finger with no event in the frame is still listed, as Stationary.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(1).deltaPosition, Vector2(20, 5));

    input.FingerUp(501, {10, 10});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // A lifted finger is listed for one frame as Ended and then dropped. The other one moves up to
    // index 0 but keeps its id 1, so code that follows a finger must go by id and not by index.
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);

    // The freed id is handed out again; a repeated down and a stray lift change nothing.
    input.FingerDown(42, {5, 5});
    input.FingerDown(42, {6, 6});
    input.FingerUp(999, {0, 0});
    Frame();
    ASSERT_EQ(input.touchCount(), 2);
    // The new finger comes second in the list although it took the freed id 0.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, Vector2(5, 5));
    EXPECT_EQ(input.GetTouch(7).fingerId, 0) << "out of range gives a default";
}

TEST_F(InputFixture, HandheldTurnsTheMouseIntoAFinger) {
    t.engine().screen().deviceType = DeviceType::Handheld;
    input.MoveMouse({200, 100});
    input.PressMouseButton(0);
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).position, Vector2(200, 100));
    EXPECT_FALSE(input.GetMouseButton(0)) << "the press is a touch, not a click too";
    // Moving with the button held moves the finger; the release below then ends the touch.
    input.MoveMouse({240, 100});
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    input.ReleaseMouseButton(0);
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(InputFixture, TypedTextIsCleanUtf8WithEditingKeys) {
    input.TypeText("h\xC3\xA9");      // "hé"
    input.TypeText("\xFF\x01z\xE2\x82");  // a bad byte, a control character, z, a cut-off sequence
    input.PressKey(KeyCode::Backspace);
    input.PressKey(KeyCode::Return);
    Frame();
    // Editing keys join the text as \b and \n in the order they came. Of the second piece of text
    // just the z is left.
    EXPECT_EQ(input.inputString(), "h\xC3\xA9z\b\n");
    // The string belongs to a single frame and is empty in the next one.
    Frame();
    EXPECT_EQ(input.inputString(), "");
}

TEST(Utf8, DecodesWellFormedAndSkipsMalformed) {
    struct Case {
        const char* text;
        size_t count;
    };
    // Counts are of code points, not bytes. Malformed bytes add nothing, and reading goes on
    // behind them, so the last case still finds both letters.
    const Case cases[] = {
        {"abc", 3},
        {"\xC3\xA9t\xC3\xA9", 3},          // été
        {"\xE2\x82\xAC", 1},                // euro sign
        {"\xF0\x9F\x98\x80", 1},            // an emoji, four bytes
        {"\xC0\xAF", 0},                    // overlong slash
        {"\xED\xA0\x80", 0},                // a surrogate
        {"\xF4\x90\x80\x80", 0},            // above U+10FFFF
        {"\xE2\x82", 0},                    // cut short
        {"a\x80z", 2},                      // stray continuation byte
    };
    for (const Case& c : cases) EXPECT_EQ(utf8::Count(c.text), c.count) << c.text;
    // The first two characters take 2 + 1 = 3 bytes.
    EXPECT_EQ(utf8::PrefixBytes("\xC3\xA9t\xC3\xA9", 2), 3u);
    // The euro sign fills bytes 2 to 4, so the last character starts at 2.
    EXPECT_EQ(utf8::LastStart("ab\xE2\x82\xAC"), 2u);
}

// The window hands SDL's events over as they come; these are the ones Input reads.
TEST_F(InputFixture, ReadsTheWindowsEvents) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_y;
    t.engine().DispatchEvent(e);
    e.key.repeat = 1;
    e.key.keysym.sym = SDLK_BACKSPACE;
    t.engine().DispatchEvent(e);  // a held Backspace repeats for editing only

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL carries the text in a fixed array inside the event, so the copy is bounded by its size.
    std::snprintf(text.text.text, sizeof(text.text.text), "%s", "\xC3\xA9");
    t.engine().DispatchEvent(text);

    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 99;
    move.motion.y = 19;  // window rows go down; screen y goes up
    t.engine().DispatchEvent(move);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 99;
    click.button.y = 19;
    t.engine().DispatchEvent(click);
    // Same place as the real click but with the left button, so a fake that got through would show
    // as button 0 held.
    SDL_Event fakeMouse = click;
    fakeMouse.button.which = SDL_TOUCH_MOUSEID;
    fakeMouse.button.button = SDL_BUTTON_LEFT;
    t.engine().DispatchEvent(fakeMouse);  // SDL's mouse made from a finger: ignored

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.touchId = 1;
    finger.tfinger.fingerId = 12345;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.75f;
    t.engine().DispatchEvent(finger);

    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Y));
    // The event was marked as a repeat, so it adds to the text without setting the key's state.
    EXPECT_FALSE(input.GetKey(KeyCode::Backspace));
    EXPECT_EQ(input.inputString(), "\b\xC3\xA9");
    // The point is the pixel's centre: 99 + 0.5 across, and 19 + 0.5 down from the top of a window
    // 720 high.
    EXPECT_EQ(input.mousePosition(), Vector2(99.5f, 720 - 19.5f));
    // Buttons are counted from 0 with the right one as 1, while SDL numbers the right one 3.
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    ASSERT_EQ(input.touchCount(), 1);
    // Finger positions are fractions of the window from its top left: 0.25 * 1280 = 320 and (1 -
    // 0.75) * 720 = 180.
    EXPECT_EQ(input.GetTouch(0).position, Vector2(320, 180));
}
