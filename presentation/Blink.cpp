/*
 * Alternates two eyes between an open and a shut pose on a timer, turning each toward the current
 * target at a limited rate. Update moves the eyes before it checks the timer, so a newly chosen
 * target takes effect in the next frame.
 */
#include "presentation/Blink.h"

#include "presentation/CosmeticRandom.h"

namespace game {

void Blink::Start() {
    Speed = kBlinkSpeed;
    dice_ = CosmeticRandom(*this);
    if (scene().FindWithTag("GameController") && !SpecialCase) {
        SetEnabled(false);
        gameObject().SetActive(false);
    }
    for (size_t i = 0; i < Eye.size(); ++i)
        if (Transform* eye = Eye[i].Get()) EyeOpen[i] = eye->localEulerAngles();
}

void Blink::Update() {
    const float step = Speed * Time().deltaTime();
    for (size_t i = 0; i < Eye.size(); ++i) {
        Transform* eye = Eye[i].Get();
        if (!eye) continue;
        // An eye turned by something else since the last write fails this test, and its real
        // angles are read instead of the remembered ones.
        const bool ours = eye->localRotation() == pose_[i];
        const Vector3 angles = ours ? written_[i] : eye->localEulerAngles();
        if (ours && angles == TargetEye[i]) continue;
        written_[i] = MoveTowards(angles, TargetEye[i], step);
        eye->SetLocalEulerAngles(written_[i]);
        pose_[i] = eye->localRotation();
    }
    const float now = Time().time();
    if (BlinkTimestamp >= now) return;
    if (Swap == 1) {
        TargetEye = EyeOpen;
        Swap = 0;
        BlinkTimestamp = now + dice_.Range(kOpenMin, kOpenMax);
    } else {
        TargetEye = EyeClosed;
        Swap = 1;
        BlinkTimestamp = now + kClosedTime;
    }
}

}  // namespace game
