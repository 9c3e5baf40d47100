/*
 * Render lays out the registered canvases, answers the pointers, passes typed text to a focused
 * input field, draws the canvases and then runs the OnGUI overlay. Layout leaves each canvas a
 * flat list of its graphics in drawing order; hit tests read these lists backwards and Draw reads
 * them forwards, so both depend on an earlier CollectAll. A pointer occupies a slot from press to
 * release, and the handler it pressed receives its drags and its release wherever it moves.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <iostream>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace eng {

namespace {
// Fingers use their fingerId in the same slots, so the mouse needs an id that no finger has.
constexpr int kMouse = -1;
}

UiSystem::UiSystem(Engine& engine) : engine_(engine), overlay_(*this) { canvases_.reserve(16); }
UiSystem::~UiSystem() = default;

UiSystem& InstallUi(Engine& engine) {
    if (!engine.FindService<Submissions2D>()) engine.AddService<Submissions2D>();
    if (UiSystem* existing = engine.FindService<UiSystem>()) return *existing;
    return engine.AddService<UiSystem>(engine);
}

const Font* UiSystem::DefaultFont(bool bold) {
    const int i = bold ? 1 : 0;
    if (!fontTried_[i]) {
        // The attempt is recorded before its result is known, so a font that fails to load is
        // tried once and the answer stays null.
        fontTried_[i] = true;
        fonts_[i] = Font::Load(Font::SystemFontPath(bold), std::cerr);
    }
    return fonts_[i].get();
}

void UiSystem::Register(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    // A canvas that leaves and joins again gets a higher number, which puts it in front of others
    // with the same sortingOrder.
    canvas.order_ = nextOrder_++;
    canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
    // The list holds plain pointers that are no longer refreshed once the canvas is out of
    // canvases_, so they must not stay behind.
    canvas.graphics_.clear();
}

void UiSystem::SetFocus(PointerHandler* handler) {
    PointerHandler* old = focus_.Get();
    if (old == handler) return;
    // The new focus is stored before the callback, so OnFocusLost sees it and may itself call
    // SetFocus or ClearFocus.
    focus_ = handler;
    if (old) old->OnFocusLost();
}

void UiSystem::ClearFocus(PointerHandler* handler) {
    // A handler can give up only a focus it still holds, and OnFocusLost is not called.
    if (focus_.Get() == handler) focus_.Reset();
}

void UiSystem::SortCanvases() {
    // Insertion sort: stable, allocation-free, and the order rarely changes.
    for (size_t i = 1; i < canvases_.size(); ++i)
        for (size_t j = i; j > 0; --j) {
            // The list ends up back to front: sortingOrder first, then order of registration.
            // Canvases with sortingOrder 5, 0, 5 registered in that order end as the second, the
            // first, the third.
            Canvas* a = canvases_[j - 1];
            Canvas* b = canvases_[j];
            if (a->sortingOrder < b->sortingOrder || (a->sortingOrder == b->sortingOrder && a->order_ < b->order_))
                break;
            std::swap(canvases_[j - 1], canvases_[j]);
        }
}

void UiSystem::CollectAll() {
    SortCanvases();
    for (Canvas* c : canvases_) {
        c->Place(engine_.screen());
        c->graphics_.clear();
        Collect(*c, c->gameObject());
    }
}

const UiSystem::Node& UiSystem::NodeOf(GameObject& object) {
    if (object.slot() >= nodes_.size()) nodes_.resize(object.slot() + 64);
    Node& n = nodes_[object.slot()];
    // The cached lookups hold while the slot's generation and this signature match. The generation
    // catches a slot reused by another object; the signature mixes the number, addresses and order
    // of the components, so adding or removing one renews the entry.
    uintptr_t signature = object.components().size();
    for (const auto& c : object.components()) signature = signature * 31 + reinterpret_cast<uintptr_t>(c.get());
    if (n.generation == object.generation() && n.signature == signature) return n;
    n = Node{object.generation(), signature, object.GetComponent<Graphic>(), object.GetComponent<LayoutGroup>(),
             object.GetComponent<Canvas>() != nullptr};
    return n;
}

void UiSystem::Collect(Canvas& canvas, GameObject& object) {
    // This reference points into nodes_, which NodeOf may grow for a child, so it must not be used
    // once the loop below has started.
    const Node& node = NodeOf(object);
    if (node.layout)
        if (RectTransform* rt = object.GetComponent<RectTransform>()) node.layout->Arrange(*rt);
    if (node.graphic) canvas.graphics_.push_back(node.graphic);
    for (Transform* child : object.transform().children()) {
        GameObject& go = child->gameObject();
        // A nested canvas is left out with its whole subtree, since it is collected through its
        // own entry in canvases_; otherwise its graphics would be listed twice.
        if (go.activeSelf() && !NodeOf(go).canvas) Collect(canvas, go);
    }
}

Graphic* UiSystem::RaycastCollected(Vector2 p) const {
    // Both loops run backwards so that the graphic drawn last, on top, is hit first.
    for (size_t c = canvases_.size(); c-- > 0;) {
        const Canvas& canvas = *canvases_[c];
        if (canvas.renderMode != Canvas::RenderMode::ScreenSpaceOverlay) continue;
        for (size_t i = canvas.graphics_.size(); i-- > 0;) {
            Graphic* g = canvas.graphics_[i];
            // The enabled state is asked again because a callback may have switched the graphic
            // off after the lists were made.
            if (!g->raycastTarget || !g->isActiveAndEnabled()) continue;
            RectTransform* rt = g->rectTransform();
            if (rt && rt->ContainsScreenPoint(p)) return g;
        }
    }
    return nullptr;
}

PointerHandler* UiSystem::HandlerOf(Graphic* g) const {
    for (Transform* t = g ? &g->transform() : nullptr; t; t = t->parent()) {
        for (const auto& component : t->gameObject().components())
            if (auto* h = dynamic_cast<PointerHandler*>(component.get()))
                if (h->isActiveAndEnabled()) return h;
        // The check comes after the component loop, so a handler on the canvas object itself can
        // answer, but none above it.
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    return nullptr;
}

Graphic* UiSystem::Raycast(Vector2 p) {
    CollectAll();
    return RaycastCollected(p);
}

PointerHandler* UiSystem::HandlerAt(Vector2 p) { return HandlerOf(Raycast(p)); }

UiSystem::PointerSlot* UiSystem::Slot(int id) {
    for (PointerSlot& s : pointers_)
        if (s.active && s.id == id) return &s;
    return nullptr;
}

void UiSystem::Down(int id, Vector2 p) {
    PointerSlot* slot = nullptr;
    for (PointerSlot& s : pointers_)
        if (!s.active) {
            slot = &s;
            break;
        }
    // With every slot taken the press is dropped, and Slot(id) stays null for the caller to
    // notice.
    if (!slot) return;
    *slot = PointerSlot{id, true, true, nullptr, p, p};
    PointerHandler* h = HandlerOf(RaycastCollected(p));
    // Pressing anything but the focused handler ends the focus, before the new handler hears of
    // the press and can take the focus itself.
    if (focus_ && focus_.Get() != h) SetFocus(nullptr);
    if (!h) return;
    slot->captured = h;
    h->OnPointerDown({id, p, p, {0, 0}});
}

void UiSystem::Move(PointerSlot& s, Vector2 p) {
    // This is set before the early return, or a pointer held still would count as vanished at the
    // end of ProcessPointers.
    s.seen = true;
    if (p == s.last) return;
    const Vector2 delta = p - s.last;
    s.last = p;
    PointerHandler* h = s.captured.Get();
    if (h && h->isActiveAndEnabled()) h->OnDrag({s.id, p, s.press, delta});
}

void UiSystem::Up(PointerSlot& s, Vector2 p, bool click) {
    // The slot is freed and the capture taken out before any callback runs, so the release cannot
    // be delivered a second time.
    s.active = false;
    overlay_.AddRelease(s.press, p);
    PointerHandler* h = s.captured.Get();
    s.captured.Reset();
    if (!h || !h->isActiveAndEnabled()) return;
    const PointerEvent e{s.id, p, s.press, p - s.last};
    h->OnPointerUp(e);
    // A click needs the release over the same handler as the press: sliding off a button and
    // letting go gives OnPointerUp alone. The handler is checked again because OnPointerUp may
    // have switched it off.
    if (click && h->isActiveAndEnabled() && HandlerOf(RaycastCollected(p)) == h) h->OnPointerClick(e);
}

void UiSystem::ProcessPointers() {
    Input* input = engine_.FindService<Input>();
    for (PointerSlot& s : pointers_) s.seen = false;
    if (input) {
        if (engine_.screen().deviceType == DeviceType::Desktop) {
            const Vector2 p = input->mousePosition();
            if (input->GetMouseButtonDown(0) && !Slot(kMouse)) Down(kMouse, p);
            if (PointerSlot* s = Slot(kMouse)) {
                Move(*s, p);
                // The second test releases a button that is no longer held even if its up event
                // was missed. A press and release within one frame pass through Down and Up here
                // and still click.
                if (input->GetMouseButtonUp(0) || !input->GetMouseButton(0)) Up(*s, p, true);
            }
        }
        for (const Touch& t : input->touches()) {
            PointerSlot* s = Slot(t.fingerId);
            // A finger that went down and up between two frames still taps.
            if (!s) {
                if (t.phase != TouchPhase::Began && t.phase != TouchPhase::Ended) continue;
                Down(t.fingerId, t.position);
                s = Slot(t.fingerId);
                if (!s) continue;
            }
            Move(*s, t.position);
            if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
                Up(*s, t.position, t.phase == TouchPhase::Ended);
        }
    }
    // Pointers that vanished (input gone, device type changed) let go without a click.
    for (PointerSlot& s : pointers_)
        if (s.active && !s.seen) Up(s, s.last, false);
}

void UiSystem::Draw(Canvas& canvas) {
    canvas.list_.Clear();
    const bool world = canvas.renderMode == Canvas::RenderMode::WorldSpace;
    // A world canvas's list is kept in the canvas's own space and submitted with its matrix; for a
    // screen canvas the graphics' world coordinates are used as they are.
    const Matrix4 listFromWorld = world ? canvas.transform().worldToLocalMatrix() : Matrix4(1.0f);
    for (Graphic* g : canvas.graphics_)
        if (g->isActiveAndEnabled()) g->Populate(canvas.list_, listFromWorld * g->transform().localToWorldMatrix());
    if (Submissions2D* out = engine_.FindService<Submissions2D>()) {
        if (world)
            out->SubmitWorld(canvas.list_, canvas.transform().localToWorldMatrix(), canvas.gameObject().layer);
        else
            out->SubmitScreen(canvas.list_);
    }
}

bool UiSystem::PointersBusy() const {
    for (const PointerSlot& s : pointers_)
        if (s.active) return true;
    // The up and down events count as well as the held state, so the layout is also fresh in the
    // frame where a button is released.
    const Input* input = engine_.FindService<Input>();
    return input && (input->GetMouseButton(0) || input->GetMouseButtonDown(0) || input->GetMouseButtonUp(0) ||
                     !input->touches().empty());
}

void UiSystem::Render(Scene& scene) {
    // Nobody watching and no pointer to answer: the canvases keep last frame's layout.
    if (engine_.watched() || PointersBusy()) CollectAll();
    // Old releases go before the pointers are processed, because Up adds this frame's and they
    // must last until the OnGUI calls below.
    overlay_.ClearReleases();
    ProcessPointers();
    // Typed text follows the pointers, so a field focused by this frame's press already receives
    // it.
    if (auto* field = dynamic_cast<InputField*>(focus_.Get()))
        if (Input* input = engine_.FindService<Input>()) field->ProcessTyped(input->inputString());
    // A callback may have switched a canvas off (it left the list) or on (it joined it).
    // Nobody watching: the canvases are laid out and answer pointers, but nothing is drawn.
    if (engine_.watched())
        for (size_t i = 0; i < canvases_.size(); ++i) Draw(*canvases_[i]);

    overlay_.Begin(engine_.screen().width, engine_.screen().height);
    // A readout inside a switched-off canvas's tree hides with it, as the canvas's own
    // graphics do (a screenshot without the interface switches the HUD's canvas off).
    scene.ForEachOnGUI([this](Behaviour& b) {
        const Canvas* holder = b.gameObject().GetComponentInParent<Canvas>(true);
        if (!holder || holder->enabled()) b.OnGUI(overlay_);
    });
    if (Submissions2D* out = engine_.FindService<Submissions2D>()) out->SubmitScreen(overlay_.drawList());
}

void UiSystem::OnSceneUnload(Scene&) {
    // The slots and the focus are simply forgotten: no handler gets OnPointerUp or OnFocusLost.
    for (PointerSlot& s : pointers_) s = PointerSlot{};
    focus_.Reset();
}

}  // namespace eng
