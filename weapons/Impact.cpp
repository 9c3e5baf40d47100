#include "weapons/Impact.h"

#include <string>

#include "platform/ui/Text.h"
#include "weapons/ImpactText.h"

namespace game {

void Impact::ShowFor(float seconds) {
    gameObject().SetActive(true);
    Timestamp = Time().time() + seconds;
}

void Impact::DamageShow(float HowMuch, bool IsShield) {
    eng::Text* text = DamageText.Get();
    if (!text) return;
    text->gameObject().SetActive(true);
    // Up to four digits fit the small-string buffer, so no allocation here.
    text->SetText(std::to_string(RoundToEven(HowMuch)));

    if (!camera_ || !camera_->activeInHierarchy()) camera_ = scene().FindWithTag("MainCamera");
    if (Transform* holder = TextHolder.Get(); holder && camera_) {
        // The panel's front faces away from its +Z, so +Z points along the view.
        const Vector3 view = holder->position() - camera_->transform().position();
        holder->SetRotation(LookRotation(view));
    }
    text->color = IsShield ? kShieldColor : kHealthColor;
    if (TheImpactText) {
        Transform& number = text->transform();
        number.SetLocalPosition(Vector3{0.0f});
        number.SetLocalScale(Vector3{1.0f});
    }
    StartCoroutine(DisableDamage());
}

Routine Impact::DisableDamage() {
    co_await Seconds{1.0};
    gameObject().SetActive(false);
}

}  // namespace game
