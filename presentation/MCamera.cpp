#include "presentation/MCamera.h"

#include "combatants/Player.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/CameraShake.h"
#include "storm/StormCircle.h"

namespace game {

namespace {

void ShowCamera(const Ref<eng::Camera>& cam, bool on) {
    if (eng::Camera* c = cam.Get()) c->gameObject().SetActive(on);
}

}  // namespace

void MCamera::ShakeCam(float Amount, float Duration) {
    if (!TheShakeEffect) return;
    TheShakeEffect->shakeAmount = Amount;
    TheShakeEffect->shakeDuration = Duration;
    TheShakeEffect->SetEnabled(true);
}

void MCamera::StartGame() {
    TheMan->GameStarted = true;
    if (TheMan->TheP) transform().SetPosition(TheMan->TheP->transform().position());
}

void MCamera::RandomLandingSpot() {
    const Vector2 u = Random().insideUnitCircle() * TheMan->TheCircle->RadiusTarget;
    if (TheMan->TheP) TheMan->TheP->transform().SetPosition({u.x, 100.0f, u.y});
}

void MCamera::LateUpdate() {
    GameManager& man = *TheMan;
    Player* p = man.TheP.Get();
    FirstPersonView = Prefs().GetInt("FPSView") != 0;

    const bool shaking = TheShakeEffect && TheShakeEffect->enabled();
    if (FirstPersonView && Showing(man.GameOverUI)) {
        if (!shaking && ActualCam && FirstPersonPos)
            ActualCam->SetPositionAndRotation(FirstPersonPos->position(), FirstPersonPos->rotation());
        if (p) transform().SetRotation(p->transform().rotation());
    } else {
        if (p) transform().SetRotation(p->transform().rotation());
        if (!shaking && ActualCam && DefaultPos)
            ActualCam->SetPositionAndRotation(DefaultPos->position(), DefaultPos->rotation());
        transform().SetRotation(Quaternion{1, 0, 0, 0});
    }

    eng::LineRenderer* line = PlayerPointer ? PlayerPointer->GetComponent<eng::LineRenderer>() : nullptr;

    if (p && man.GameStarted) {
        const Vector3 at = p->transform().position();
        transform().SetPosition(MoveTowards(transform().position(), at, Speed * Time().deltaTime()));
        if (PlayerPointer) PlayerPointer->SetPositionAndRotation(at + Offset, p->transform().rotation());

        StormCircle* storm = man.TheCircle.Get();
        if (p->OutsideInnerCirlce && p->Landed && storm && line && PlayerPointer) {
            line->SetEnabled(true);
            const Vector3 centre = storm->TargetCircle->position();
            const Vector3 d = glm::normalize(PlayerPointer->position() - centre);
            const float rim = glm::distance(centre, storm->EndTargetCircle->position());
            line->SetPosition(0, at);
            line->SetPosition(1, centre + d * rim);
        } else {
            Show(StormDir, false);
            if (line) line->SetEnabled(false);
        }
        ShowCamera(MapCam, p->Landed && Prefs().GetInt("ScreenshotPicCanvas") == 0);
        ShowCamera(LobbyCam, false);
        ObjDetect();
        return;
    }

    // The lobby, before the drop.
    if (StartCount) {
        Show(CountdownG, true);
        if (timestamp_ < Time().time()) {
            time -= 1.0f;
            timestamp_ = Time().time() + 1.0f;
            if (TickSound) TickSound->Play();
            if (time == 0.0f) {
                if (StartPos == Vector3(0.0f)) RandomLandingSpot();
                if (ThunderStormSound) ThunderStormSound->Play();
                StartGame();
            }
        }
        if (CounteDownText) {
            countdownText_ = std::to_string(RoundToEven(time));
            CounteDownText->SetText(countdownText_);
        }
    }
    if (line) line->SetEnabled(false);
    ShowCamera(MapCam, false);
    ShowCamera(LobbyCam, true);

    Vector2 tap;
    if (TapDown(tap) && StartCount) {
        if (MarkSound) MarkSound->Play();
        if (eng::Camera* cam = LobbyCam.Get()) {
            const eng::Ray ray = cam->ScreenPointToRay(Vector3(tap, 0.0f));
            eng::RaycastHit hit;
            if (Physics().Raycast(ray.origin, ray.direction, hit)) {
                if (LobbyPointer) LobbyPointer->SetPosition(hit.point);
                StartPos = hit.point + Vector3(0, 0.5f, 0);
                if (p) p->transform().SetPosition({hit.point.x, 100.0f, hit.point.z});
            }
        }
    }
}

bool MCamera::TapDown(Vector2& at) {
    // The primary click, or a finger touching down on a phone (where the mouse stays up).
    if (Input().GetButtonDown("Fire1")) {
        at = Input().mousePosition();
        return true;
    }
    for (const eng::Touch& t : Input().touches())
        if (t.phase == eng::TouchPhase::Began) {
            at = t.position;
            return true;
        }
    return false;
}

void MCamera::ObjDetect() {
    eng::Camera* main = eng::Camera::main(scene());
    if (!main) return;
    const Transform& t = main->transform();
    eng::RaycastHit hit;
    const uint32_t mask = ~eng::LayerBit(kRigLayer);
    eng::MeshRenderer* recorded = HitObj ? HitObj->GetComponent<eng::MeshRenderer>() : nullptr;
    if (Physics().Raycast(t.position(), t.forward(), hit, 100.0f, mask)) {
        GameObject* obj = hit.gameObject;
        eng::MeshRenderer* renderer = obj->GetComponent<eng::MeshRenderer>();
        if (!obj->GetComponent<Player>() && renderer) {
            if (HitObj) {
                if (HitObj == obj) return;
                if (recorded) recorded->sharedMaterial = ObjMat;
            }
            HitObj = obj;
            ObjMat = renderer->sharedMaterial;
            renderer->sharedMaterial = TranspMat;
            return;
        }
    }
    if (HitObj && recorded) {
        recorded->sharedMaterial = ObjMat;
        HitObj.Reset();
    }
}

}  // namespace game
