// The immediate overlay: drawn from OnGUI in GUI coordinates, after every canvas.
#include "platform/ui/Image.h"
#include "platform/ui/Overlay.h"
#include "tests/platform/ui/UiFixture.h"

using namespace uitest;

namespace {

// Drives the immediate overlay with a behaviour that issues a label and an optional button from
// OnGUI, counting its calls and keeping the button's latest answer. The tests step a frame, then
// look at the overlay's draw list, at the draw queue as a reader service copied it, or at those
// recorded values. GUI rectangles measure y down from the top of the screen, while the pointer and
// the draw list measure it up from the bottom, so expected heights are flipped through 720.
class Readout : public Behaviour {
public:
    int calls = 0;
    bool withButton = true;
    bool clicked = false;
    void OnGUI(Overlay& gui) override {
        ++calls;
        const int h = gui.screenHeight();
        gui.Label({0, float(h - h / 10), float(gui.screenWidth()), float(h / 10)}, "FPS:60", h / 10, {1, 1, 1, 1});
        // Overwritten on every call that draws the button, so it tells about the latest frame
        // alone.
        if (withButton) clicked = gui.Button({1100, 20, 160, 60}, "Close", 24, {0, 0, 0, 0.6f}, {1, 1, 1, 1});
    }
};

}  // namespace

TEST_F(UiFixture, OverlayLabelLandsInGuiCoordinates) {
    Box("hud", {0, 0}, {100, 100}).AddComponent<Image>();
    Readout& readout = scene().CreateObject("fps").AddComponent<Readout>();
    readout.withButton = false;
    Frame();
    EXPECT_EQ(readout.calls, 1);

    const DrawList2D& list = ui.overlay().drawList();
    ASSERT_FALSE(list.empty());
    // The label is the bottom tenth of a 720-pixel screen: y from 0 to 72, origin bottom left.
    float maxY = -1, minY = 1e9f;
    // Without a text command maxY would stay at -1 and fail the last check, so an empty loop
    // cannot pass.
    for (size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand2D& c = list.commands[i];
        if (!c.alphaMask) continue;
        EXPECT_EQ(c.clip, Vector4(0, 0, 1280, 72)) << "clipped to its rectangle";
        for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            const Vertex2D& v = list.vertices[list.indices[k]];
            minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
            EXPECT_EQ(v.color, PackColor({1, 1, 1, 1}));
        }
    }
    EXPECT_GE(minY, 0.0f);
    EXPECT_LE(maxY, 72.5f);
    EXPECT_GT(maxY, 40.0f) << "a 72-pixel font fills most of it";
}

TEST_F(UiFixture, OverlayListFollowsTheCanvasesInTheQueue) {
    Box("hud", {0, 0}, {100, 100}).AddComponent<Image>();
    scene().CreateObject("fps").AddComponent<Readout>();
    // Copies the queue during Render, since it is already empty when Frame returns.
    QueueReader& reader = t.engine().AddService<QueueReader>(t.engine());
    Frame();
    ASSERT_EQ(reader.screen.size(), 2u);
    EXPECT_EQ(reader.screen[0], &canvas->drawList());
    EXPECT_EQ(reader.screen[1], &ui.overlay().drawList());
    EXPECT_TRUE(t.engine().Service<Submissions2D>().screen.empty()) << "emptied at the end of the frame";
}

TEST_F(UiFixture, OverlayButtonReportsAClickInsideIt) {
    Readout& readout = scene().CreateObject("ad").AddComponent<Readout>();
    // GUI (1100, 20)-(1260, 80) is screen y 640..700.
    input.MoveMouse({1180, 670});
    input.PressMouseButton(0);
    Frame();
    EXPECT_FALSE(readout.clicked);
    input.ReleaseMouseButton(0);
    Frame();
    EXPECT_TRUE(readout.clicked);
    Frame();
    EXPECT_FALSE(readout.clicked);
    // Click steps two frames, and the flag read here comes from the second, the one with the
    // release.
    Click({100, 100});
    EXPECT_FALSE(readout.clicked);
}

TEST_F(UiFixture, OverlayInsideASwitchedOffCanvasHidesWithIt) {
    Readout& inside = Box("fps", {0, 0}, {100, 100}).AddComponent<Readout>();
    Readout& outside = scene().CreateObject("ad").AddComponent<Readout>();
    inside.withButton = outside.withButton = false;
    Frame();
    // Frame two therefore reaches only the outside readout, and frame three reaches both again.
    canvas->SetEnabled(false);
    Frame();
    EXPECT_EQ(inside.calls, 1) << "the canvas is off: its tree draws nothing";
    EXPECT_EQ(outside.calls, 2) << "an overlay of its own draws on";
    canvas->SetEnabled(true);
    Frame();
    EXPECT_EQ(inside.calls, 2);
}
