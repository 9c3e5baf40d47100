#pragma once
// A destructible object (the explosive barrel): health, a small bar shown for a second after
// each hit, an intact and a destroyed look. The destroyed look carries the barrel's own
// explosion, so barrels set each other off, each blast credited to the shooter that started it.
#include "platform/core/Behaviours.h"

namespace eng {
class Slider;
}

namespace game {

class ExplosiveBarrel : public Behaviour {
public:
    Ref<eng::Slider> HealthSlider;
    Ref<GameObject> NotDeadObj;
    // Starts switched off; carries an Explosion.
    Ref<GameObject> DeadObj;
    float Health = 1000.0f;
    // The shooter's object, which the barrel's own blast credits.
    Ref<GameObject> TheShooter;
    Ref<GameObject> TheCanvas;

    void Start() override;
    // A bullet's hit: takes the health, destroys the barrel at 0 or less, shows the bar.
    void Damage(float HowMuch);
    // A blast reached it: it goes off 0.3 seconds later.
    void SideExplosion();
    // Destroyed (colliders off, destroyed look and its blast on, removed 5 seconds later).
    bool destroyed() const { return destroyed_; }

private:
    void DestroyObj();
    Routine ShowCanvas();
    Routine EnableExplosion();
    bool destroyed_ = false;
};

}  // namespace game
