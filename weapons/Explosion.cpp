#include "weapons/Explosion.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "weapons/Hittable.h"
#include "weapons/ExplosiveBarrel.h"
#include "weapons/WeaponRegistry.h"

namespace game {

void Explosion::Start() { Explode(); }

void Explosion::Explode() {
    const Vector3 at = transform().position();
    // No scorch mark in mid-air.
    if (at.y > 0.7f)
        if (GameObject* burn = BurnParticle.Get()) burn->SetActive(false);

    WeaponRegistry* match = nullptr;
    if (GameObject* controller = scene().FindWithTag("GameController")) match = controller->GetComponent<WeaponRegistry>();

    // Nothing handled here blasts at once (barrels wait 0.3 seconds) and destruction waits for
    // the end of the frame, so the colliders found stay valid through the loop.
    std::vector<eng::Collider*> found;
    Physics().OverlapSphere(at, radius, found);
    for (eng::Collider* c : found) {
        if (!Passed) ++Times;
        GameObject& go = c->gameObject();
        if (eng::Rigidbody* body = c->attachedRigidbody()) body->AddExplosionForce(power, at, radius, lift);
        if (go.CompareTag("ExplosiveBarrel"))
            if (ExplosiveBarrel* barrel = go.GetComponentInParent<ExplosiveBarrel>()) {
                barrel->TheShooter = Credit.Shooter;
                barrel->SideExplosion();
            }
        if (go.GetComponent<Hittable>()) {
            if (match && match->IsFollowed(go)) match->ShakeFollowCamera(0.2f, 0.2f);
            ObjDetect(go.transform());
        }
    }
}

void Explosion::ObjDetect(Transform& target) {
    if (!Credit.Shooter) return;
    if (Hittable* victim = target.gameObject().GetComponent<Hittable>())
        victim->TakeHit(100.0f, Credit, Quaternion{1, 0, 0, 0}, false);
}

}  // namespace game
