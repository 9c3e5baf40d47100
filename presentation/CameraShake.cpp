#include "presentation/CameraShake.h"

namespace game {

void CameraShake::Awake() {
    if (!camTransform) camTransform = transform();
}

void CameraShake::OnEnable() {
    // A request during a running shake only changes amount and duration, so the pose taken
    // here is always the one from before the shake.
    if (camTransform) originalPos = camTransform->localPosition();
}

void CameraShake::Update() {
    if (!camTransform) return;
    if (shakeDuration > 0.0f) {
        camTransform->SetLocalPosition(originalPos + Random().insideUnitSphere() * shakeAmount);
        shakeDuration -= Time().deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        camTransform->SetLocalPosition(originalPos);
        SetEnabled(false);
    }
}

}  // namespace game
