#pragma once
// The UI engine service: it lays out, feeds the pointer to and draws every enabled canvas,
// then runs the overlay (OnGUI), once a frame in the render step.
//
// In that step, in order: canvases are sorted; each is placed on the screen and its tree
// walked (layout groups arrange their children, graphics are listed in drawing order); the
// pointers of the frame (the mouse's left button on a desktop, every finger) press, drag,
// release and click the handlers under them; the focused text field takes the typed text;
// the canvases are drawn into their lists and handed to Submissions2D (overlay canvases as
// screen lists, world canvases with their plane); last the overlay is built and handed in.
// Callbacks raised by the pointer therefore run after LateUpdate, and gameplay sees their
// effect in the next frame's Update. Headless all of it runs the same; only nobody draws.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Services.h"
#include "platform/ui/Overlay.h"
#include "platform/ui/PointerHandler.h"

namespace eng {

class Canvas;
class Engine;
class Font;
class GameObject;
class Graphic;
class LayoutGroup;

class UiSystem : public EngineService {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    // DejaVu Sans, regular or bold, loaded on first use; null (after one message) if the
    // font files are missing.
    const Font* DefaultFont(bool bold = false);

    // Canvases register themselves while enabled.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    const std::vector<Canvas*>& canvases() const { return canvases_; }

    // The topmost graphic that takes the pointer at a screen point on the enabled overlay
    // canvases, and the handler that point would press (null for none). Lays the canvases
    // out first, so it can be called at any time.
    Graphic* Raycast(Vector2 screenPoint);
    PointerHandler* HandlerAt(Vector2 screenPoint);

    // The handler that has the focus (a text field being edited), if any.
    PointerHandler* focus() const { return focus_.Get(); }
    void SetFocus(PointerHandler* handler);
    // Drops the focus if `handler` has it.
    void ClearFocus(PointerHandler* handler);

    Overlay& overlay() { return overlay_; }

    void Render(Scene& scene) override;
    void OnSceneUnload(Scene& scene) override;

private:
    struct PointerSlot {
        int id = 0;
        bool active = false;
        bool seen = false;
        Ref<PointerHandler> captured;
        Vector2 press{0.0f};
        Vector2 last{0.0f};
    };

    // What the walk needs to know of an object, found once and kept until its components
    // change (casting every component of every widget each frame is most of a frame's cost).
    struct Node {
        uint32_t generation = 0;
        uintptr_t signature = 0;
        Graphic* graphic = nullptr;
        LayoutGroup* layout = nullptr;
        bool canvas = false;
    };
    const Node& NodeOf(GameObject& object);
    void SortCanvases();
    void CollectAll();
    // A pointer is down, held or let go this frame (or still captured by a widget).
    bool PointersBusy() const;
    void Collect(Canvas& canvas, GameObject& object);
    Graphic* RaycastCollected(Vector2 screenPoint) const;
    PointerHandler* HandlerOf(Graphic* graphic) const;
    void ProcessPointers();
    PointerSlot* Slot(int id);
    void Down(int id, Vector2 position);
    void Move(PointerSlot& slot, Vector2 position);
    void Up(PointerSlot& slot, Vector2 position, bool click);
    void Draw(Canvas& canvas);

    Engine& engine_;
    std::unique_ptr<Font> fonts_[2];
    bool fontTried_[2] = {false, false};
    std::vector<Canvas*> canvases_;
    std::vector<Node> nodes_;  // by object slot
    uint64_t nextOrder_ = 1;
    std::array<PointerSlot, 11> pointers_{};
    Ref<PointerHandler> focus_;
    Overlay overlay_;
};

// Adds the 2D submission queue (if missing) and the UI service to the engine (once each).
UiSystem& InstallUi(Engine& engine);

}  // namespace eng
