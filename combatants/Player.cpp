#include "combatants/Player.h"
#include "combatants/Arena.h"
#include "weapons/AmmoTypes.h"
#include "combatants/PlayerName.h"
#include "loot/Collectible.h"
#include "weapons/Weapon.h"

#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/ParticleSystem.h"
#include "presentation/LandPod.h"
#include "presentation/MCamera.h"
#include "presentation/Models.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"
#include "storm/StormCircle.h"

namespace game {

namespace {

// The stored index of a character or pod, held to what exists: an index from an older save
// (or a damaged one) shows the first model instead of none.
int StoredIndex(int stored, size_t count) {
    return stored >= 0 && static_cast<size_t>(stored) < count ? stored : 0;
}

}  // namespace

void Player::Start() {
    speed = 5.0f;
    game::LandPod* pod = LandPod ? LandPod->GetComponent<game::LandPod>() : nullptr;
    if (IsNpc) {
        if (pod) pod->RandomPod();
        // A zombie shambles, whatever it looks like.
        if (IsZombie) MoveValue = 0.3f;
        if (TheModels) {
            if (IsZombie) {
                TheModels->GetZombsAnim(Random().Range(0, static_cast<int>(TheModels->ZombieModels.size())));
            } else {
                TheModels->GetAnim(Random().Range(0, static_cast<int>(TheModels->CharModels.size())));
            }
        }
        if (GameObject* controller = scene().FindWithTag("GameController"))
            TheArena = controller->GetComponent<Arena>();
        const Arena* arena = TheArena.Get();
        if (arena && !arena->InTutorial() && !arena->BotNames().empty()) {
            const std::vector<std::string>& names = arena->BotNames();
            const std::string& base = names[Random().Range(0, static_cast<int>(names.size()))];
            gameObject().name = base + std::to_string(Random().Range(0, 10000));
        }
    } else {
        gameObject().name = StoredName(Prefs());
        if (TheModels)
            TheModels->GetAnim(StoredIndex(Get(Prefs(), kCharacterSelected), TheModels->CharModels.size()));
        if (pod) pod->EnablePod();
    }
    characterController_ = GetComponent<eng::CharacterController>();
    LastPos_ = transform().position();
    if (Arena* arena = TheArena.Get()) arena->Listener().Joined(*this);
}

void Player::ManualUpdate() {
    const float now = Time().time();
    const float dt = Time().deltaTime();
    Arena& arena = *TheArena;
    CombatantListener& listener = arena.Listener();
    StormCircle& storm = *arena.Storm();
    const Vector3 pos = transform().position();
    listener.FrameBegun(*this);

    DistToCircle = glm::distance(pos, storm.MovingCircle->position()) + storm.Radius;
    DistToInnerCircle = glm::distance(pos, storm.TargetCircle->position()) + storm.RadiusTarget;

    if (pos.y < 0.0f) {
        KilledByAmmoType = kFallAmmoType;
        KillerName = name();
        Damage(100.0f, true);
    }

    if (Health > 100.0f) Health = 100.0f;
    if (Shield > 100.0f) Shield = 100.0f;

    OutsideInnerCirlce = DistToInnerCircle > storm.TargetCircle->localScale().x;

    if (DistToCircle > storm.MovingCircle->localScale().x) {
        OutsideCirlce = true;
        if (StormDamage_ < now && Landed) {
            if (StormTimestamp < now) {
                KilledByAmmoType = kStormAmmoType;
                KillerName.reset();
            }
            const int phase = Clamp(storm.Which, 0, static_cast<int>(storm.Damage.size()) - 1);
            Damage(storm.Damage.empty() ? 0.0f : storm.Damage[phase], true);
            if (Health > 100.0f) Health = 100.0f;
            StormDamage_ = now + 2.0f;
        }
    } else {
        OutsideCirlce = false;
        StormDamage_ = now + 2.0f;
    }

    if (Anim) Anim->SetBool("IsDead", IsDead);

    eng::CharacterController* mover = characterController_.Get();
    game::LandPod* pod = LandPod ? LandPod->GetComponent<game::LandPod>() : nullptr;

    if (IsDead || !Landed) {
        if (!IsNpc) Show(RayGuide, false);
        if (mover) {
            mover->SetEnabled(true);
            if (mover->isGrounded()) Landed = true;
        }
        if (!IsDead && !Landed && mover) mover->Move({0.0f, -30.0f * dt, 0.0f});
        if (pod) {
            if (MCamera* rig = arena.CameraRig(); LandPod->transform().parent() && rig)
                rig->ShakeCam(Random().Range(0.01f, 0.03f), 0.01f);
            if (IsNpc) {
                pod->DisEnableFallParticles();
            } else if (!IsDead) {
                pod->EnableClouds();
                pod->EnableFallParticles();
            }
        }
        if (Anim) {
            Anim->SetFloat("X", 0.0f);
            Anim->SetFloat("V", 0.0f);
        }
        return;
    }

    if (!IsNpc) Show(RayGuide, ActiveSlot() != nullptr);

    if (pod) {
        if (eng::Animator* opening = LandPod->GetComponentInChildren<eng::Animator>()) opening->SetEnabled(true);
        if (!IsNpc) pod->EnableImpactParticles();
        listener.Landed(*this, LandPod->transform().parent() != nullptr);
        LandPod->transform().SetParent(nullptr, true);
        scene().Destroy(*LandPod, 5.0f);
        LandPod.Reset();  // it is on its way out; the frames until then need nothing of it
    }

    if (BrainDriven()) {
        WakeAgent(pos);
        // Tutorial bots and targets stand still; a human on autopilot plays on.
        if (!IsNpc || (!arena.InTutorial() && !StandStill)) {
            AiMan();
            Move();
            ShootMan();
            AnimMan();
            const int phase = storm.Which;
            if (phase >= 0 && static_cast<size_t>(phase) < storm.StoppingDist.size())
                StoppingDist = storm.StoppingDist[phase];
            float k = 1.0f;
            if (RulesOf(StoredGameMode(Prefs())).botsSharpenWithPoints) {
                const int points = Get(Prefs(), kTotalPoints);
                if (points >= 200)
                    k = 4.0f;
                else if (points >= 100)
                    k = 2.0f;
            }
            if (phase >= 0 && static_cast<size_t>(phase) < storm.RotationSpeed.size())
                rotateSpeed = storm.RotationSpeed[phase] * k;
        }
        if (!IsNpc && Footsteps) {
            const bool walking = AiMove != Vector3(0.0f);
            if (walking && !Footsteps->isPlaying()) Footsteps->Play();
            if (!walking) Footsteps->Stop();
        }
    } else if (arena.TouchDevice()) {
        AndroidInput();
        AnimMan();
        if (arena.Controls().autoShootHeld) Shoot();
        if (Footsteps) {
            const bool walking = leftJoystickInput_ != Vector3(0.0f);
            if (walking && !Footsteps->isPlaying()) Footsteps->Play();
            if (!walking) Footsteps->Stop();
        }
    } else {
        Move();
        ShootMan();
        AnimMan();
        if (Footsteps) {
            if (arena.Controls().moveKeys == Vector2(0.0f))
                Footsteps->Stop();
            else if (!Footsteps->isPlaying())
                Footsteps->Play();
        }
    }

    if (!IsNpc && AutoAim) PlayerSorroundCheck();
    if (!IsNpc && AutoAim && TheAttacker && AutoAimLook) {
        AutoAimLook->LookAt(TheAttacker->position());
        listener.AutoAimTurned(*this, AutoAimLook->eulerAngles().y);
    }

    ReloadMan(dt);
    CollisionMan();
    TakeLoot();
}

void Player::AnimMan() {
    const Vector3 pos = transform().position();
    const Vector3 local = transform().InverseTransformDirection(pos - LastPos_);
    LastPos_ = pos;
    if (Anim) {
        Anim->SetFloat("X", local.x * 20.0f);
        Anim->SetFloat("V", local.z * 20.0f);
    }
}

}  // namespace game
