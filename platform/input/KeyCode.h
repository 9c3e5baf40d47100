#pragma once
// Keys by what is printed on them (the layout's key, not the physical position), so "Y" is the
// key labelled Y on any keyboard. The window maps SDL's key codes onto these.
#include <cstdint>

namespace eng {

enum class KeyCode : uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    // The phone's back button arrives as Escape, as players expect.
    Count
};

inline constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

}  // namespace eng
