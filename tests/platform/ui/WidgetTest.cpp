// What the widgets draw and hold: filled images, text, sliders and the input field.
#include <cmath>
#include <limits>

#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "tests/platform/ui/UiFixture.h"

using namespace uitest;

// Checks what the widgets draw and which values they keep, for images, text, sliders and an input
// field. Drawing tests set properties, step a frame and measure the canvas's draw list by area,
// extent, colour or texture. Tests of values call the setters or send pointer and keyboard input,
// then compare the stored value with the notifications that listeners collected. The last test
// drives the text layout directly, without a widget.
TEST(ImageFill, AmountIsHeldToZeroToOne) {
    Image image;
    // The NaN case needs care of its own: NaN compares false with both bounds, so a plain
    // two-sided clamp would let it through.
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f},
                                             {7.0f, 1.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (auto [given, held] : cases) {
        image.SetFillAmount(given);
        EXPECT_EQ(image.fillAmount(), held) << given;
    }
}

TEST_F(UiFixture, FilledImageCoversTheFilledFraction) {
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        float amount;
    };
    // Radial fills are measured at quarter turns, where the swept area of a centred square
    // is exactly that fraction.
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::Left, true, 0.3f},
        {Image::FillMethod::Horizontal, Image::Right, true, 0.8f},
        {Image::FillMethod::Radial360, Image::Bottom, true, 0.25f},
        {Image::FillMethod::Radial360, Image::Top, false, 0.5f},
        {Image::FillMethod::Radial360, Image::RadialLeft, true, 0.75f},
        {Image::FillMethod::Radial360, Image::Bottom, true, 1.0f},
        {Image::FillMethod::Radial360, Image::Bottom, true, 0.0f},
    };
    GameObject& box = Box("reload", {100, 100}, {200, 200});
    Image& image = box.AddComponent<Image>();
    image.type = Image::Type::Filled;
    // One image is reused, so each frame must rebuild its triangles from the changed fields and
    // keep nothing of the previous case.
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.SetFillAmount(c.amount);
        Frame();
        // Area is signed, so triangles wound the wrong way would lower the sum and fail here too.
        // A quarter fill should give 10000 of the 40000 square pixels.
        EXPECT_NEAR(Area(canvas->drawList()), 200 * 200 * c.amount, 1.0f)
            << int(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // A horizontal fill from the left covers exactly the left part.
    image.fillMethod = Image::FillMethod::Horizontal;
    image.fillOrigin = Image::Left;
    image.SetFillAmount(0.3f);
    Frame();
    float maxX = 0;
    for (const Vertex2D& v : canvas->drawList().vertices) maxX = std::max(maxX, v.position.x);
    // The left edge at 100 plus 0.3 of the 200-pixel width.
    EXPECT_NEAR(maxX, 160.0f, 1e-3f);
}

TEST_F(UiFixture, RadialFillSweepsFromItsOriginInItsDirection) {
    GameObject& box = Box("timer", {0, 0}, {100, 100});
    Image& image = box.AddComponent<Image>();
    image.type = Image::Type::Filled;
    // The fill method and direction are left at their defaults, which this test takes to be radial
    // and clockwise.
    image.fillOrigin = Image::Bottom;
    image.SetFillAmount(0.125f);  // an eighth: from the bottom middle toward the lower-left corner
    Frame();
    const auto& v = canvas->drawList().vertices;
    // One triangle is enough: the centre (50, 50), the bottom middle (50, 0) and the corner (0,
    // 0). Its area is 50 x 50 / 2 = 1250, an eighth of the square.
    ASSERT_EQ(v.size(), 3u);
    float minX = 1e9f, maxX = -1e9f;
    for (const Vertex2D& p : v) minX = std::min(minX, p.position.x), maxX = std::max(maxX, p.position.x);
    EXPECT_NEAR(minX, 0.0f, 1e-3f);
    EXPECT_NEAR(maxX, 50.0f, 1e-3f) << "clockwise from the bottom goes left";
    EXPECT_NEAR(Area(canvas->drawList()), 100 * 100 / 8.0f, 1e-2f);
}

TEST_F(UiFixture, ImageDrawsItsSpriteUvsAndTintedColour) {
    SpriteAtlas atlas(64, 64);
    const Sprite icon = atlas.Allocate(16, 8);
    ASSERT_TRUE(icon);
    // A request that does not fit gives back a sprite that tests false.
    EXPECT_FALSE(atlas.Allocate(80, 8)) << "too wide for the atlas";
    GameObject& box = Box("icon", {10, 10}, {32, 16});
    Image& image = box.AddComponent<Image>();
    image.sprite = icon;
    image.color = {1, 0, 0, 1};
    image.tint = {0.5f, 1, 1, 1};
    Frame();
    const DrawList2D& list = canvas->drawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, &atlas.texture());
    for (const Vertex2D& v : list.vertices) {
        // The vertex colour is the image's colour multiplied by its tint, channel by channel: red
        // is 1 x 0.5, while green and blue stay at 0.
        EXPECT_EQ(v.color, PackColor({0.5f, 0, 0, 1}));
        EXPECT_GE(v.uv.x, icon.uvMin.x);
        EXPECT_LE(v.uv.x, icon.uvMax.x);
    }
}

TEST_F(UiFixture, TextGlyphsCarryItsColourAndStayInsideItsAlignment) {
    GameObject& box = Box("label", {100, 100}, {400, 100});
    Text& text = box.AddComponent<Text>();
    text.SetText("Ammo 7/1,234");
    text.fontSize = 30;
    text.color = {1, 0.9215686f, 0.0156863f, 1};
    text.alignment = TextAnchor::MiddleRight;
    Frame();
    const DrawList2D& list = canvas->drawList();
    ASSERT_FALSE(list.empty());
    EXPECT_TRUE(list.commands[0].alphaMask);
    EXPECT_EQ(list.commands[0].texture, &ui.DefaultFont()->atlas());
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex2D& v : list.vertices) {
        EXPECT_EQ(v.color, PackColor(text.color));
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
    }
    // The box runs from x 100 to 500; the slack of 4 allows for a gap between the last glyph's
    // quad and the edge.
    EXPECT_NEAR(maxX, 500, 4) << "right-aligned";
    EXPECT_GT(minX, 300);
    // The box's middle is at y 150, so a 30-pixel line fits between 120 and 180, whereas one
    // aligned to the top or bottom would cross a limit.
    EXPECT_GT(minY, 120) << "vertically in the middle";
    EXPECT_LT(maxY, 180);
}

TEST_F(UiFixture, TextWrapsAtSpacesAndLaysOutOnlyWhenSomethingChanges) {
    GameObject& box = Box("name", {0, 0}, {200, 300});
    Text& text = box.AddComponent<Text>();
    text.fontSize = 20;
    text.SetText("a few words that will not fit on one line");
    // Three frames but one layout: the result is kept until the text or the box changes.
    Frame(3);
    EXPECT_EQ(text.layoutCount(), 1);
    EXPECT_GT(text.layout().lineCount(), 1);
    EXPECT_LE(text.layout().size().x, 200.0f);
    text.SetText("a few words that will not fit on one line");
    Frame();
    EXPECT_EQ(text.layoutCount(), 1) << "the same string is no change";
    // Written straight to the field, with no setter to announce it, so the new width has to be
    // noticed during the frame.
    box.GetComponent<RectTransform>()->sizeDelta = {600, 300};
    Frame();
    EXPECT_EQ(text.layoutCount(), 2);
    EXPECT_EQ(text.layout().lineCount(), 1);
    // The line feed breaks the text even though all of it would fit in the 600-pixel width.
    text.SetText("two\nlines");
    Frame();
    EXPECT_EQ(text.layoutCount(), 3);
    EXPECT_EQ(text.layout().lineCount(), 2);
}

TEST_F(UiFixture, SliderClampsAndNotifiesOnlyRealChanges) {
    GameObject& go = Box("health", {0, 0}, {200, 20});
    go.AddComponent<Image>();  // the background takes the pointer
    Slider& slider = go.AddComponent<Slider>();
    GameObject& fill = Box("fill", {0, 0}, {0, 0}, &go.transform());
    fill.GetComponent<RectTransform>()->Stretch();
    slider.fillRect = fill.GetComponent<RectTransform>();
    // Set before the listener is added, so that the list holds nothing but the changes made below.
    slider.SetRange(0, 100);
    std::vector<float> seen;
    slider.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider.SetValue(48.5f);
    slider.SetValue(48.5f);
    slider.SetValue(150);
    slider.SetValue(-3);
    // Four calls give three entries: the repeated 48.5 is silent, 150 is held to 100 and -3 to 0.
    EXPECT_EQ(seen, (std::vector<float>{48.5f, 100, 0}));
    slider.SetValueWithoutNotify(25);
    EXPECT_EQ(seen.size(), 3u);
    Frame();
    EXPECT_NEAR(fill.GetComponent<RectTransform>()->rect().width, 50, 1e-3f) << "the fill spans a quarter";
    // An image squeezed to a negative width draws nothing rather than its mirror image.
    Image& fillImage = fill.AddComponent<Image>();
    // At value 0 the fill's anchors span nothing, so this makes its width -10. A mirrored quad
    // would shift the total by 200 square pixels, and the bounds on either side of the
    // background's 4000 catch that in both directions.
    fill.GetComponent<RectTransform>()->sizeDelta = {-10, 0};
    slider.SetValueWithoutNotify(0);
    Frame();
    EXPECT_GE(Area(canvas->drawList()), 200 * 20 - 1.0f);
    EXPECT_LE(Area(canvas->drawList()), 200 * 20 + 1.0f);
    fillImage.SetEnabled(false);
    fill.GetComponent<RectTransform>()->sizeDelta = {0, 0};
    // Starts the drag from a value other than its result, so the 75 below must come from the
    // pointer: 150 of 200 pixels over a range of 100.
    slider.SetValueWithoutNotify(25);

    // Dragging sets the value from the pointer's place along the slider.
    input.MoveMouse({150, 10});
    input.PressMouseButton(0);
    Frame();
    EXPECT_NEAR(slider.value(), 75, 1e-3f);
    // Well outside the slider, which still follows the pointer because the press began on it.
    input.MoveMouse({500, 10});
    Frame();
    EXPECT_EQ(slider.value(), 100) << "dragging past the end holds at the end";
}

// Builds an input field with a background to click, a text that shows its content and a limit of
// five characters. Each change notification is recorded in order, so tests can count changes as
// well as read the final text.
struct FieldFixture : UiFixture {
    InputField* field = nullptr;
    Text* shown = nullptr;
    std::vector<std::string> changes;
    FieldFixture() {
        GameObject& go = Box("name", {100, 100}, {300, 40});
        go.AddComponent<Image>();
        field = &go.AddComponent<InputField>();
        shown = &Box("text", {0, 0}, {300, 40}, &go.transform()).AddComponent<Text>();
        field->textComponent = shown;
        field->characterLimit = 5;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    }
};

TEST_F(FieldFixture, ClickFocusesThenTypingCountsCharactersNotBytes) {
    Click({150, 120});
    ASSERT_TRUE(field->isFocused());
    EXPECT_TRUE(input.textInputActive());
    input.TypeText("Zo\xC3\xAB");       // Zoë: three characters, four bytes
    Frame();
    EXPECT_EQ(field->text(), "Zo\xC3\xAB");
    input.TypeText("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");  // three euro signs; two fit
    Frame();
    // Three characters plus two make the limit of five, although the string is ten bytes long; a
    // limit on bytes would have cut it much earlier.
    EXPECT_EQ(field->text(), "Zo\xC3\xAB\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(shown->text(), field->text());
    input.PressKey(KeyCode::Backspace);
    // Press and release both come before the frame, and the key must still act once.
    input.ReleaseKey(KeyCode::Backspace);
    Frame();
    EXPECT_EQ(field->text(), "Zo\xC3\xAB\xE2\x82\xAC") << "backspace removes a whole character";
    // One notification for each of the two typed strings, however many characters they hold, and
    // one for the backspace.
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(FieldFixture, SetTextIsCutToTheLimitAndCleaned) {
    // The control byte and the stray 0xFF are dropped before counting, so a, b, c, d and the
    // accented letter fill the limit and "fgh" is cut. The literal is split because a hex escape
    // would swallow a following letter such as c, d or f.
    field->SetText("ab\x01" "c\xFF" "d\xC3\xA9" "fgh");
    EXPECT_EQ(field->text(), "abcd\xC3\xA9");
    field->SetText("abcd\xC3\xA9");
    EXPECT_EQ(changes.size(), 1u) << "no change, no notification";
}

TEST_F(FieldFixture, ReturnOrAPressElsewhereEndsTheEdit) {
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
    Click({150, 120});
    input.TypeText("Kim");
    // Queued in the same frame as the typing. The text has to go in before the edit ends, or
    // onEndEdit would report the old content.
    input.PressKey(KeyCode::Return);
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, "Kim");
    input.TypeText("x");
    Frame();
    EXPECT_EQ(field->text(), "Kim") << "typing without the focus does nothing";

    Click({150, 120});
    EXPECT_TRUE(field->isFocused());
    // The press lands outside the field, which is enough to end the edit and turn text input off
    // again.
    Click({900, 600});
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(input.textInputActive());
}

TEST_F(FieldFixture, NotInteractableTakesNoFocus) {
    field->SetInteractable(false);
    Click({150, 120});
    EXPECT_FALSE(field->isFocused());
}

TEST_F(UiFixture, LayoutBreaksLongWordsTruncatesAndSkipsMalformedBytes) {
    const Font* font = ui.DefaultFont();
    ASSERT_TRUE(font);
    TextLayout layout;
    TextStyle style;
    style.fontSize = 20;
    struct Case {
        const char* text;
        bool wrap, truncate;
        Vector2 rect;
        int lines;
    };
    // At size 20 a box 50 high holds two lines, so the truncated case stops there. Without
    // wrapping, the same words stay on one line however narrow the box is. The blank line between
    // b and c counts, which makes four.
    const Case cases[] = {
        {"Supercalifragilistic", true, false, {60, 500}, 0},  // 0: more than one, counted below
        {"one two three four five six", true, true, {80, 50}, 2},
        {"one two three four five six", false, false, {80, 50}, 1},
        {"a\nb\n\nc", true, false, {300, 300}, 4},
        {"", true, false, {300, 300}, 1},
    };
    for (const Case& c : cases) {
        style.wrap = c.wrap;
        style.truncate = c.truncate;
        // The same layout object is built again for each case, so a build has to replace the
        // earlier lines and quads.
        layout.Build(font, c.text, style, c.rect);
        if (c.lines > 0) {
            EXPECT_EQ(layout.lineCount(), c.lines) << c.text;
        } else {
            EXPECT_GT(layout.lineCount(), 2) << c.text;
            EXPECT_LE(layout.size().x, c.rect.x + 0.01f) << "a word wider than the box breaks between letters";
        }
        if (c.truncate) {
            EXPECT_LE(layout.size().y, c.rect.y);
        }
    }
    // Neither 0xFF nor 0xC0 can occur in valid UTF-8. Both are skipped and the reading goes on,
    // leaving one quad each for a, b and c.
    layout.Build(font, "ab\xFF\xC0" "c", style, {300, 300});
    EXPECT_EQ(layout.quads().size(), 3u) << "malformed bytes draw nothing";
}
