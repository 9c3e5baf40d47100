/*
 * Sets off one blast when the object starts: a sphere query gathers the colliders around it, and a
 * single loop pushes bodies, triggers barrels, shakes the camera and damages combatants. A barrel
 * goes off later through Obj, whose own Explosion then repeats this with the same shooter.
 */
#include "weapons/Explosion.h"

#include <vector>

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/MCamera.h"
#include "weapons/Obj.h"

namespace game {

void Explosion::Start() { Explode(); }

void Explosion::Explode() {
    const Vector3 at = transform().position();
    // No scorch mark in mid-air.
    if (at.y > 0.7f)
        if (GameObject* burn = BurnParticle.Get()) burn->SetActive(false);

    GameManager* man = nullptr;
    if (GameObject* controller = scene().FindWithTag("GameController")) man = controller->GetComponent<GameManager>();

    // Nothing handled here blasts at once (barrels wait 0.3 seconds) and destruction waits for
    // the end of the frame, so the colliders found stay valid through the loop.
    std::vector<eng::Collider*> found;
    Physics().OverlapSphere(at, radius, found);
    for (eng::Collider* c : found) {
        if (!Passed) ++Times;
        GameObject& go = c->gameObject();
        if (eng::Rigidbody* body = c->attachedRigidbody()) body->AddExplosionForce(power, at, radius, lift);
        if (go.CompareTag("ExplosiveBarrel"))
            if (Obj* barrel = go.GetComponentInParent<Obj>()) {
                // Written before the barrel is triggered, because the barrel passes its shooter on
                // to its own blast when it goes off.
                barrel->TheShooter = TheShooter;
                barrel->SideExplosion();
            }
        if (Player* p = go.GetComponent<Player>()) {
            // Without a match manager only the shake is lost; the damage below still happens.
            if (man && man->TheP == p)
                if (MCamera* cam = man->TheCam.Get()) cam->ShakeCam(0.2f, 0.2f);
            ObjDetect(go.transform());
        }
    }
}

void Explosion::ObjDetect(Transform& COnfirmObj) {
    if (!TheShooter) return;
    Player* victim = COnfirmObj.gameObject().GetComponent<Player>();
    if (!victim) return;
    // The credit is written before Damage, so it is already in place if this hit kills.
    victim->FallDeathRot = Quaternion{1, 0, 0, 0};
    victim->KilledBy = TheShooter;
    victim->KilledByAmmoType = AmmoType;
    victim->KillerName = KillerName;
    victim->KillerWeaponImg = WeaponIcon;
    victim->Damage(100.0f, false);
}

}  // namespace game
