/*
 * Turns SDL events and scripted calls into per-frame key, mouse, touch, axis and text state. Both
 * sources meet in Push and AppendText, which queue while live_ is false and take effect at once
 * while it is true. BeginFrame clears the previous frame's one-frame state, replays the queue
 * through Apply and sets live_; EndFrame clears it again. The readers look at the resulting
 * arrays, while the smoothed axes are computed on demand and stamped with a frame number. On a
 * handheld device Apply routes the left mouse button into the same finger handling as real
 * touches.
 */
#include "platform/input/Input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/input/Utf8.h"

namespace eng {

namespace {

// The finger that the left mouse button becomes on a handheld device.
constexpr int64_t kMouseFinger = -1;

// Letters, digits and function keys are mapped by offset, which needs KeyCode to list each of
// these runs without gaps and in SDL's order: SDLK_c is 2 past SDLK_a, so it becomes KeyCode::A +
// 2. Keys without a mapping give None, which Apply ignores.
KeyCode FromSdl(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        // Both Enter keys share one KeyCode and so one held flag: letting go of either reads as a
        // release.
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        // The Android back button arrives as SDLK_AC_BACK, so code that handles Escape handles it
        // too.
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_INSERT: return KeyCode::Insert;
        case SDLK_HOME: return KeyCode::Home;
        case SDLK_END: return KeyCode::End;
        case SDLK_PAGEUP: return KeyCode::PageUp;
        case SDLK_PAGEDOWN: return KeyCode::PageDown;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

// SDL counts the middle button before the right one, hence the explicit mapping. Extra buttons
// give -1, which OnEvent drops.
int MouseButtonFromSdl(uint8_t b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

int Index(KeyCode k) { return static_cast<int>(k); }
// Guards every index into the key arrays, so None or a value past the end reads as not pressed and
// is never written.
bool ValidKey(KeyCode k) { return k != KeyCode::None && Index(k) < kKeyCount; }

// The axes' key pairs: negative keys, then positive keys.
struct AxisKeys {
    KeyCode negative[2];
    KeyCode positive[2];
};
// The rows follow the numbers AxisIndex returns: 0 is horizontal, 1 is vertical.
constexpr AxisKeys kAxisKeys[2] = {
    {{KeyCode::A, KeyCode::LeftArrow}, {KeyCode::D, KeyCode::RightArrow}},
    {{KeyCode::S, KeyCode::DownArrow}, {KeyCode::W, KeyCode::UpArrow}},
};

}  // namespace

// touches_ and fingers_ gain and lose entries together and ApplyFinger caps them at kMaxTouches,
// so these two never reallocate. The other buffers may grow past their reserve.
Input::Input(Engine& engine) : engine_(engine) {
    touches_.reserve(kMaxTouches);
    fingers_.reserve(kMaxTouches);
    pending_.reserve(256);
    inputString_.reserve(256);
    pendingText_.reserve(256);
}

// A repeated call hands back the first instance, with its queue and held keys intact.
Input& InstallInput(Engine& engine) {
    if (Input* existing = engine.FindService<Input>()) return *existing;
    return engine.AddService<Input>(engine);
}

// --- Reading ---

bool Input::GetKey(KeyCode key) const { return ValidKey(key) && held_[Index(key)]; }
bool Input::GetKeyDown(KeyCode key) const { return ValidKey(key) && down_[Index(key)]; }
bool Input::GetKeyUp(KeyCode key) const { return ValidKey(key) && up_[Index(key)]; }
// Counts mouse buttons as well as keys, but not touches; on a handheld device the left button is
// therefore not seen here.
bool Input::anyKey() const {
    return std::find(held_.begin(), held_.end(), true) != held_.end() ||
           std::find(mouseHeld_.begin(), mouseHeld_.end(), true) != mouseHeld_.end();
}
bool Input::anyKeyDown() const {
    return std::find(down_.begin(), down_.end(), true) != down_.end() ||
           std::find(mouseDown_.begin(), mouseDown_.end(), true) != mouseDown_.end();
}

bool Input::GetMouseButton(int b) const { return b >= 0 && b < kMouseButtons && mouseHeld_[b]; }
bool Input::GetMouseButtonDown(int b) const { return b >= 0 && b < kMouseButtons && mouseDown_[b]; }
bool Input::GetMouseButtonUp(int b) const { return b >= 0 && b < kMouseButtons && mouseUp_[b]; }

// Returns a copy, so a touch kept by the caller does not follow later changes.
Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) return {};
    return touches_[index];
}

int Input::AxisIndex(std::string_view name) const {
    if (name == "Horizontal") return 0;
    if (name == "Vertical") return 1;
    return -1;
}

// Opposite keys cancel (1 - 1 = 0), and two keys for the same direction count once.
float Input::AxisTarget(int axis) const {
    const AxisKeys& k = kAxisKeys[axis];
    const bool neg = GetKey(k.negative[0]) || GetKey(k.negative[1]);
    const bool pos = GetKey(k.positive[0]) || GetKey(k.positive[1]);
    return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

// Const because readers trigger it; axes_ is mutable for that reason. With dt = 0.1 a held key
// takes the value from 0 through 0.3, 0.6 and 0.9 to 1. With the opposite key held instead, a
// value of 0.5 goes to 0 and then to -0.3 in the same step.
void Input::SmoothAxes(uint64_t frame, float dt) const {
    for (int a = 0; a < 2; ++a) {
        Axis& axis = axes_[a];
        // The stamp lets the value move once per frame however many callers read it; without it
        // the axis would speed up with each read.
        if (axis.frame >= frame) continue;
        axis.frame = frame;
        const float target = AxisTarget(a);
        if (target != 0.0f) {
            // Reversing snaps through zero instead of gliding back across it.
            if (axis.value != 0.0f && (axis.value > 0.0f) != (target > 0.0f)) axis.value = 0.0f;
            axis.value = MoveTowards(axis.value, target, kAxisSensitivity * dt);
        } else {
            axis.value = MoveTowards(axis.value, 0.0f, kAxisGravity * dt);
        }
    }
}

// The first read in a frame settles the key axes, so a key that arrives later in that frame shows
// in the next one. The unscaled step keeps them moving while timeScale is 0.
float Input::GetAxis(std::string_view name) const {
    if (name == "Mouse X") return mouseDelta_.x * kMouseAxisScale;
    if (name == "Mouse Y") return mouseDelta_.y * kMouseAxisScale;
    const int a = AxisIndex(name);
    if (a < 0) return 0.0f;
    // Each frame is smoothed once, with that frame's step, whether or not anyone asked
    // during it (BeginFrame catches up a frame nobody read).
    SmoothAxes(engine_.time().frameCount(), engine_.time().unscaledDeltaTime());
    return axes_[a].value;
}

float Input::GetAxisRaw(std::string_view name) const {
    const int a = AxisIndex(name);
    // Mouse axes have no key index and land here too; GetAxis then sorts them from unknown names.
    if (a < 0) return GetAxis(name);
    return AxisTarget(a);
}

// Holds the button bindings once for the held, down and up queries; the caller supplies matching
// key and mouse tests. Either source is enough, so "Fire1" reports up when left Ctrl is released
// even if the mouse button is still held.
template <class F>
bool Input::ButtonTest(std::string_view name, F&& keyTest, bool (Input::*mouseTest)(int) const) const {
    if (name == "Fire1") return (this->*mouseTest)(0) || keyTest(KeyCode::LeftControl);
    if (name == "Fire2") return (this->*mouseTest)(1) || keyTest(KeyCode::LeftAlt);
    if (name == "Jump") return keyTest(KeyCode::Space);
    return false;
}

bool Input::GetButton(std::string_view name) const {
    return ButtonTest(name, [this](KeyCode k) { return GetKey(k); }, &Input::GetMouseButton);
}
bool Input::GetButtonDown(std::string_view name) const {
    return ButtonTest(name, [this](KeyCode k) { return GetKeyDown(k); }, &Input::GetMouseButtonDown);
}
bool Input::GetButtonUp(std::string_view name) const {
    return ButtonTest(name, [this](KeyCode k) { return GetKeyUp(k); }, &Input::GetMouseButtonUp);
}

void Input::SetTextInputActive(bool active) {
    if (active == textInputActive_) return;
    textInputActive_ = active;
    // The flag is stored before this return, so textInputActive() answers the same in a headless
    // run, where SDL is not called.
    if (engine_.headless()) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// --- Scripting ---

void Input::PressKey(KeyCode key) { Push({EventKind::KeyDown, key, 0, 0, {}, 0}); }
// The braces follow Pending's field order: kind, key, button, finger, position, amount. Fields
// that a kind does not use stay zero.
void Input::ReleaseKey(KeyCode key) { Push({EventKind::KeyUp, key, 0, 0, {}, 0}); }
void Input::PressMouseButton(int b) { Push({EventKind::MouseDown, KeyCode::None, b, 0, {}, 0}); }
void Input::ReleaseMouseButton(int b) { Push({EventKind::MouseUp, KeyCode::None, b, 0, {}, 0}); }
void Input::MoveMouse(Vector2 p) { Push({EventKind::MouseMove, KeyCode::None, 0, 0, p, 0}); }
void Input::Scroll(float amount) { Push({EventKind::Scroll, KeyCode::None, 0, 0, {}, amount}); }
void Input::FingerDown(int64_t f, Vector2 p) { Push({EventKind::FingerDown, KeyCode::None, 0, f, p, 0}); }
void Input::FingerMove(int64_t f, Vector2 p) { Push({EventKind::FingerMove, KeyCode::None, 0, f, p, 0}); }
void Input::FingerUp(int64_t f, Vector2 p) { Push({EventKind::FingerUp, KeyCode::None, 0, f, p, 0}); }

void Input::TypeText(std::string_view text) { AppendText(text); }

// Text has its own buffers instead of a Pending entry. Between frames it gathers in pendingText_,
// during a frame it goes straight to inputString_.
void Input::AppendText(std::string_view text) {
    utf8::AppendClean(live_ ? inputString_ : pendingText_, text, "\b\n");
}

void Input::Push(const Pending& p) {
    if (live_)
        Apply(p);
    else
        pending_.push_back(p);
}

// --- The frame ---

void Input::BeginFrame() {
    // Finish smoothing the frame that just ended if nobody read the axes in it.
    SmoothAxes(engine_.time().frameCount(), engine_.time().unscaledDeltaTime());

    // These flags and sums last one frame. held_ and mouseHeld_ stay, since they change only on a
    // press or release.
    down_.fill(false);
    up_.fill(false);
    mouseDown_.fill(false);
    mouseUp_.fill(false);
    mouseDelta_ = Vector2{0.0f};
    scroll_ = 0.0f;
    // A finished touch is removed here rather than when it ends, so readers can see its last phase
    // for the rest of that frame. The index stays put after an erase because the next touch moves
    // into the slot.
    for (size_t i = 0; i < touches_.size();) {
        Touch& t = touches_[i];
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            const int id = t.fingerId;
            // Dropping the finger entry as well frees its id for a new touch.
            fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; }),
                           fingers_.end());
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Survivors start as Stationary; a move in the queue below turns them into Moved. This has
        // to precede the replay or it would wipe the new phases.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2{0.0f};
        ++i;
    }

    // live_ is still false during the replay, so Backspace and Return from the queue add their
    // characters to pendingText_, which then becomes inputString_. Setting live_ sooner would let
    // the assignment below overwrite them. Apply never adds to pending_, so the loop's iterators
    // stay valid.
    for (const Pending& p : pending_) Apply(p);
    pending_.clear();
    inputString_.assign(pendingText_);
    pendingText_.clear();
    live_ = true;
}

void Input::Apply(const Pending& p) {
    const bool handheld = engine_.screen().deviceType == DeviceType::Handheld;
    switch (p.kind) {
        case EventKind::KeyDown:
            if (!ValidKey(p.key)) return;
            // A press of a key already held gives no second down edge.
            if (!held_[Index(p.key)]) down_[Index(p.key)] = true;
            held_[Index(p.key)] = true;
            if (p.key == KeyCode::Backspace) (live_ ? inputString_ : pendingText_).push_back('\b');
            if (p.key == KeyCode::Return) (live_ ? inputString_ : pendingText_).push_back('\n');
            return;
        case EventKind::KeyUp:
            // Releases of keys that are not held are ignored, so an up edge always follows a
            // press.
            if (!ValidKey(p.key) || !held_[Index(p.key)]) return;
            held_[Index(p.key)] = false;
            // down_ is left alone: a tap that starts and ends within one frame reads as both down
            // and up, with held false.
            up_[Index(p.key)] = true;
            return;
        case EventKind::MouseDown:
        case EventKind::MouseUp: {
            if (p.button < 0 || p.button >= kMouseButtons) return;
            const bool press = p.kind == EventKind::MouseDown;
            // Returning here keeps mouseHeld_, mouseDown_ and mouseUp_ false for the left button.
            // The touch starts at mousePosition_, so the pointer must be moved before the press is
            // applied.
            if (handheld && p.button == 0) {
                ApplyFinger(press ? EventKind::FingerDown : EventKind::FingerUp, kMouseFinger, mousePosition_);
                return;
            }
            if (mouseHeld_[p.button] == press) return;
            mouseHeld_[p.button] = press;
            (press ? mouseDown_ : mouseUp_)[p.button] = true;
            return;
        }
        case EventKind::MouseMove:
            // Several moves in a frame add up: from x = 10 to 14 to 20 gives 4 + 6 = 10.
            mouseDelta_ += p.position - mousePosition_;
            mousePosition_ = p.position;
            // Sent even when the button is up; ApplyFinger ignores moves of a finger that has no
            // touch.
            if (handheld) ApplyFinger(EventKind::FingerMove, kMouseFinger, p.position);
            return;
        case EventKind::Scroll:
            scroll_ += p.amount;
            return;
        case EventKind::FingerDown:
        case EventKind::FingerMove:
        case EventKind::FingerUp:
            ApplyFinger(p.kind, p.finger, p.position);
            return;
    }
}

// Looks up a touch in two steps: source, the caller's or SDL's finger number, finds the entry in
// fingers_, and that entry's small id finds the Touch.
void Input::ApplyFinger(EventKind kind, int64_t source, Vector2 position) {
    auto f = std::find_if(fingers_.begin(), fingers_.end(), [source](const Finger& x) { return x.source == source; });
    Touch* touch = nullptr;
    if (f != fingers_.end())
        for (Touch& t : touches_)
            if (t.fingerId == f->id) touch = &t;
    if (kind == EventKind::FingerDown) {
        // A finger beyond kMaxTouches gets no entry, so its later moves and lift are ignored as
        // well.
        if (touch || static_cast<int>(touches_.size()) >= kMaxTouches) return;
        // Picks the lowest free id: with 0 and 2 in use, the new touch gets 1.
        int id = 0;
        while (std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& x) { return x.id == id; })) ++id;
        fingers_.push_back({source, id});
        touches_.push_back({id, position, Vector2{0.0f}, TouchPhase::Began});
        return;
    }
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
    // Adds to the delta, since one frame may bring several moves; BeginFrame resets it.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // The lift's position is already taken over above, so the final movement counts. A touch that
    // moves in the frame it started keeps Began, so readers do not miss the start.
    if (kind == EventKind::FingerUp)
        touch->phase = TouchPhase::Ended;
    else if (touch->phase != TouchPhase::Began)
        touch->phase = TouchPhase::Moved;
}

void Input::OnEvent(const SDL_Event& e) {
    const Screen& screen = engine_.screen();
    // Window coordinates to drawable pixels (they differ on high-density displays), y flipped.
    const auto toScreen = [&](int x, int y, uint32_t windowId) {
        // The scale stays 1 if the event's window is not found or reports no size, which also
        // avoids dividing by zero.
        float sx = 1.0f, sy = 1.0f;
        if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(w, &ww, &wh);
            if (ww > 0 && wh > 0) sx = float(screen.width) / ww, sy = float(screen.height) / wh;
        }
        // Adding 0.5 aims at the pixel's centre. In an 800 x 600 window drawn at 1600 x 1200, x =
        // 100 becomes 201 and y = 0 becomes 1199.
        return Vector2{(x + 0.5f) * sx, screen.height - (y + 0.5f) * sy};
    };
    switch (e.type) {
        case SDL_KEYDOWN: {
            const KeyCode k = FromSdl(e.key.keysym.sym);
            // Held keys repeat; only text editing wants the repeats.
            if (e.key.repeat) {
                // The first press already gets its character from Apply; repeats add just the
                // character, so no new down edge appears while the key is held.
                if (k == KeyCode::Backspace) AppendText("\b");
                if (k == KeyCode::Return) AppendText("\n");
            } else {
                Push({EventKind::KeyDown, k, 0, 0, {}, 0});
            }
            break;
        }
        case SDL_KEYUP:
            Push({EventKind::KeyUp, FromSdl(e.key.keysym.sym), 0, 0, {}, 0});
            break;
        case SDL_TEXTINPUT:
            // Printable characters come from here and not from key events, so keyboard layout and
            // input methods are respected.
            AppendText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            // SDL's mouse made from a finger would press things twice: fingers are read as such.
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            MoveMouse(toScreen(e.motion.x, e.motion.y, e.motion.windowID));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            const int b = MouseButtonFromSdl(e.button.button);
            if (b < 0) break;
            // Moves the pointer first, so a click is reported where it happened and a handheld
            // touch starts at that point.
            MoveMouse(toScreen(e.button.x, e.button.y, e.button.windowID));
            Push({e.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp, KeyCode::None, b, 0, {}, 0});
            break;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            Scroll(static_cast<float>(e.wheel.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL can also make touches out of the mouse; those are skipped because the mouse
            // events already cover them.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // SDL gives finger positions as fractions from the top left: (0.25, 0.25) on a 1000 x
            // 2000 screen becomes (250, 1500).
            const Vector2 p{e.tfinger.x * screen.width, (1.0f - e.tfinger.y) * screen.height};
            const EventKind kind = e.type == SDL_FINGERDOWN   ? EventKind::FingerDown
                                   : e.type == SDL_FINGERUP ? EventKind::FingerUp
                                                            : EventKind::FingerMove;
            Push({kind, KeyCode::None, 0, static_cast<int64_t>(e.tfinger.fingerId), p, 0});
            break;
        }
        default:
            break;
    }
}

::eng::Input& Component::Input() const { return engine().Service<::eng::Input>(); }

}  // namespace eng
