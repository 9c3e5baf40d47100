#pragma once
// Keyboard, mouse, touch and text input of one engine, read once per frame.
//
// What arrives between two frames (window events, or the scripted calls below) is queued and
// applied at the start of the next frame, so "down this frame" means the same thing in a
// window and in a test. What arrives while a frame runs (a window that reads its events after
// this service, or a test poking from a behaviour) counts for that frame at once.
//
// Positions are screen pixels with the origin at the bottom left, as the cameras and the UI
// use them. On a handheld device (Screen::deviceType) the left mouse button becomes finger 0,
// so a desktop can play the touch path; the mouse buttons then stay up.
//
// Axes: "Horizontal" (A/D, left/right arrows) and "Vertical" (S/W, down/up arrows) move toward
// the held direction at 3 units per second, fall back to 0 at 3 per second and snap to 0 when
// the direction reverses; "Mouse X" / "Mouse Y" are the mouse movement of the frame x 0.1.
// Buttons: "Fire1" (left mouse, left Ctrl), "Fire2" (right mouse, left Alt), "Jump" (space).
// Unknown axis or button names read as 0 / false.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/MathTypes.h"
#include "platform/core/Services.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace eng {

class Engine;

class Input : public EngineService {
public:
    static constexpr int kMaxTouches = 10;
    static constexpr int kMouseButtons = 3;
    static constexpr float kAxisSensitivity = 3.0f;
    static constexpr float kAxisGravity = 3.0f;
    static constexpr float kMouseAxisScale = 0.1f;

    explicit Input(Engine& engine);

    // --- Reading (any time during a frame) ---
    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    // 0 left, 1 right, 2 middle; other numbers read as false.
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    Vector2 mouseDelta() const { return mouseDelta_; }
    float mouseScrollDelta() const { return scroll_; }

    float GetAxis(std::string_view name) const;
    // -1, 0 or 1 from the keys alone, without smoothing ("Mouse X"/"Mouse Y" as GetAxis).
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // 0 <= index < touchCount(); out of range gives a default Touch.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }

    // Characters typed this frame, UTF-8. Backspace is '\b' and Return is '\n', repeats
    // included, so a text field can edit from this string alone.
    const std::string& inputString() const { return inputString_; }

    // Text entry (on-screen keyboard, input methods) is on while some field has the focus.
    void SetTextInputActive(bool active);
    bool textInputActive() const { return textInputActive_; }

    // --- Scripting (tests, the headless game, demos) ---
    void PressKey(KeyCode key);
    void ReleaseKey(KeyCode key);
    void PressMouseButton(int button);
    void ReleaseMouseButton(int button);
    void MoveMouse(Vector2 position);
    void Scroll(float amount);
    // `finger` names the finger for the calls that follow; ids of the reported Touch are
    // assigned by Input. A second FingerDown of a finger that is down is ignored, as are
    // moves and lifts of fingers that are not down.
    void FingerDown(int64_t finger, Vector2 position);
    void FingerMove(int64_t finger, Vector2 position);
    void FingerUp(int64_t finger, Vector2 position);
    // Bytes that are not well-formed UTF-8 and control characters other than \b and \n are
    // dropped.
    void TypeText(std::string_view utf8);

    // --- Engine side ---
    void BeginFrame() override;
    void OnEvent(const SDL_Event& event) override;
    void EndFrame(Scene&) override { live_ = false; }

private:
    enum class EventKind : uint8_t { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Scroll, FingerDown, FingerMove, FingerUp };
    struct Pending {
        EventKind kind;
        KeyCode key;
        int button;
        int64_t finger;
        Vector2 position;
        float amount;
    };
    struct Axis {
        float value = 0.0f;
        uint64_t frame = 0;  // last frame the smoothing ran for
    };
    struct Finger {
        int64_t source;
        int id;
    };

    void Push(const Pending& p);
    void Apply(const Pending& p);
    void ApplyFinger(EventKind kind, int64_t finger, Vector2 position);
    void AppendText(std::string_view utf8);
    float AxisTarget(int axis) const;
    int AxisIndex(std::string_view name) const;
    void SmoothAxes(uint64_t frame, float dt) const;
    template <class F>
    bool ButtonTest(std::string_view name, F&& keyTest, bool (Input::*mouseTest)(int) const) const;

    Engine& engine_;
    bool live_ = false;
    bool textInputActive_ = false;

    std::array<bool, kKeyCount> held_{};
    std::array<bool, kKeyCount> down_{};
    std::array<bool, kKeyCount> up_{};
    std::array<bool, kMouseButtons> mouseHeld_{};
    std::array<bool, kMouseButtons> mouseDown_{};
    std::array<bool, kMouseButtons> mouseUp_{};
    Vector2 mousePosition_{0.0f};
    Vector2 mouseDelta_{0.0f};
    float scroll_ = 0.0f;

    mutable std::array<Axis, 2> axes_{};
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;
    std::vector<Pending> pending_;
    std::string inputString_;
    std::string pendingText_;
};

// Adds the Input service to the engine (once).
Input& InstallInput(Engine& engine);

}  // namespace eng
