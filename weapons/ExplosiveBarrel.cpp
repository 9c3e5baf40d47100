#include "weapons/ExplosiveBarrel.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/ui/Slider.h"
#include "weapons/Explosion.h"

namespace game {

void ExplosiveBarrel::Start() {
    if (GameObject* canvas = TheCanvas.Get()) canvas->SetActive(false);
}

void ExplosiveBarrel::Damage(float HowMuch) {
    Health -= HowMuch;
    if (Health <= 0.0f) DestroyObj();
    if (eng::Slider* bar = HealthSlider.Get()) {
        bar->gameObject().SetActive(true);
        bar->SetValue(Health);
    }
    StartCoroutine(ShowCanvas());
}

void ExplosiveBarrel::SideExplosion() { StartCoroutine(EnableExplosion()); }

Routine ExplosiveBarrel::ShowCanvas() {
    if (GameObject* canvas = TheCanvas.Get()) canvas->SetActive(true);
    co_await Seconds{1.0};
    if (GameObject* canvas = TheCanvas.Get()) canvas->SetActive(false);
}

Routine ExplosiveBarrel::EnableExplosion() {
    Health = 0.0f;
    co_await Seconds{0.3};
    DestroyObj();
}

void ExplosiveBarrel::DestroyObj() {
    // A barrel goes off once: a second blast or bullet in the same moment finds it gone.
    if (destroyed_) return;
    destroyed_ = true;
    if (auto* box = GetComponent<eng::BoxCollider>()) box->SetEnabled(false);
    if (auto* capsule = GetComponent<eng::CapsuleCollider>()) capsule->SetEnabled(false);
    if (GameObject* intact = NotDeadObj.Get()) intact->SetActive(false);
    if (GameObject* dead = DeadObj.Get()) {
        dead->SetActive(true);
        if (Explosion* blast = dead->GetComponentInChildren<Explosion>()) blast->Credit.Shooter = TheShooter;
    }
    scene().Destroy(gameObject(), 5.0f);
}

}  // namespace game
