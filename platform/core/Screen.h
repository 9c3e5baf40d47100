#pragma once
// What the frame is drawn on: the size in pixels of the window's drawable (or of the headless
// frame), and the kind of device. The window service writes it at the start of each frame;
// headless it keeps the size it was given (1280 x 720 unless --windowed says otherwise).
namespace eng {

enum class DeviceType { Desktop, Handheld };

struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    // Handheld selects the touch path (on-screen sticks); the window turns mouse input into
    // touches then, so a desktop can play it.
    DeviceType deviceType = DeviceType::Desktop;
    // Scenes that play set this so a phone does not dim and lock in the middle of a match.
    bool neverSleep = false;
};

}  // namespace eng
