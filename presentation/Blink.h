#pragma once
// Blinking eyes on a character model. It sits on an object of its own beside the eyes: in a
// match that object is switched off unless SpecialCase says the eyes keep blinking there (the
// human's do; a crowd of bots blinking is work nobody sees).
#include <array>

#include "platform/core/Behaviours.h"
#include "platform/core/Random.h"

namespace game {

class Blink : public Behaviour {
public:
    static constexpr float kBlinkSpeed = 500.0f;   // degrees a second, set at start
    static constexpr float kClosedTime = 0.3f;     // seconds the eyes stay shut
    static constexpr float kOpenMin = 0.5f;        // and open, at random between these
    static constexpr float kOpenMax = 3.0f;

    // Local Euler angles of the two eyes when shut and when open (captured at start).
    std::array<Vector3, 2> EyeClosed{};
    std::array<Vector3, 2> EyeOpen{};
    // What the eyes are moving toward: one of the two above.
    std::array<Vector3, 2> TargetEye{};
    float Speed = 20.0f;
    std::array<Ref<Transform>, 2> Eye;
    bool SpecialCase = false;

    void Start() override;
    void Update() override;

private:
    float BlinkTimestamp = 0.0f;
    int Swap = 0;
    eng::Random dice_;
    // The angles last written to each eye and the rotation they made: while an eye still holds
    // that rotation its angles are known without reading them back, and an eye at rest on its
    // target is left alone (most frames, for every model on screen).
    std::array<Vector3, 2> written_{};
    std::array<Quaternion, 2> pose_{Quaternion{0, 0, 0, 0}, Quaternion{0, 0, 0, 0}};
};

}  // namespace game
