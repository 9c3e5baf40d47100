#pragma once
// Jitters a camera for a while. It is switched on by MCamera.ShakeCam, which sets the amount and
// the duration first; it switches itself off when the time has run out and puts the camera
// back where it was when the shake began.
#include "platform/core/Behaviours.h"

namespace game {

class CameraShake : public Behaviour {
public:
    // The transform to shake; its own transform when left empty.
    Ref<Transform> camTransform;
    float shakeDuration = 0.0f;
    float shakeAmount = 0.7f;
    float decreaseFactor = 1.0f;
    Vector3 originalPos{0.0f};

    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
