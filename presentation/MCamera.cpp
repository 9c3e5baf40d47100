#include "presentation/MCamera.h"

#include <cassert>

#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "presentation/CameraShake.h"
#include "save/SaveKeys.h"
#include "presentation/CameraSubject.h"
#include "presentation/ShownMatch.h"
#include "storm/StormCircle.h"

namespace game {

namespace {

void ShowCamera(const Ref<eng::Camera>& cam, bool on) {
    if (eng::Camera* c = cam.Get()) c->gameObject().SetActive(on);
}

}  // namespace

void MCamera::ShakeCam(float Amount, float Duration) {
    if (!TheShakeEffect) return;
    // A call during a shake replaces what is left of it; amounts and durations do not add up.
    TheShakeEffect->shakeAmount = Amount;
    TheShakeEffect->shakeDuration = Duration;
    TheShakeEffect->SetEnabled(true);
}

void MCamera::StartGame() {
    ShownMatch& man = *match();
    man.StartMatch();
    if (CameraSubject* p = man.FollowedSubject()) transform().SetPosition(p->SubjectTransform().position());
}

void MCamera::RandomLandingSpot() {
    ShownMatch& man = *match();
    const Vector2 u = Random().insideUnitCircle() * man.Storm()->RadiusTarget;
    if (CameraSubject* p = man.FollowedSubject()) p->SubjectTransform().SetPosition({u.x, 100.0f, u.y});
}

ShownMatch* MCamera::match() const { return dynamic_cast<ShownMatch*>(Match.Get()); }

void MCamera::LateUpdate() {
    ShownMatch* shown = match();
    assert(shown && "the camera rig films no match");
    ShownMatch& man = *shown;
    CameraSubject* p = man.FollowedSubject();
    FirstPersonView = Get(Prefs(), kFirstPersonView) != 0;

    const bool shaking = TheShakeEffect && TheShakeEffect->enabled();
    if (FirstPersonView && man.GameOverShowing()) {
        if (!shaking && ActualCam && FirstPersonPos)
            ActualCam->SetPositionAndRotation(FirstPersonPos->position(), FirstPersonPos->rotation());
        if (p) transform().SetRotation(p->SubjectTransform().rotation());
    } else {
        if (p) transform().SetRotation(p->SubjectTransform().rotation());
        if (!shaking && ActualCam && DefaultPos)
            ActualCam->SetPositionAndRotation(DefaultPos->position(), DefaultPos->rotation());
        transform().SetRotation(Quaternion{1, 0, 0, 0});
    }

    eng::LineRenderer* line = PlayerPointer ? PlayerPointer->GetComponent<eng::LineRenderer>() : nullptr;

    // The lobby camera fills the whole screen until the match starts; the follow camera would
    // only draw a frame nobody sees under it.
    eng::Camera* follow = ActualCam ? ActualCam->GetComponent<eng::Camera>() : nullptr;
    const bool lobbyCovers = !man.MatchStarted() && LobbyCam && LobbyCam->rect == Vector4(0, 0, 1, 1);
    if (follow && follow->enabled() == lobbyCovers) follow->SetEnabled(!lobbyCovers);

    if (p && man.MatchStarted()) {
        const Vector3 at = p->SubjectTransform().position();
        transform().SetPosition(MoveTowards(transform().position(), at, Speed * Time().deltaTime()));
        if (PlayerPointer) PlayerPointer->SetPositionAndRotation(at + Offset, p->SubjectTransform().rotation());

        StormCircle* storm = man.Storm();
        if (p->OutsideNextZone() && p->HasLanded() && storm && line && PlayerPointer) {
            line->SetEnabled(true);
            const Vector3 centre = storm->TargetCircle->position();
            const Vector3 d = Normalize(PlayerPointer->position() - centre);
            const float rim = Distance(centre, storm->EndTargetCircle->position());
            line->SetPosition(0, at);
            line->SetPosition(1, centre + d * rim);
        } else {
            Show(StormDir, false);
            if (line) line->SetEnabled(false);
        }
        ShowCamera(MapCam, p->HasLanded() && Get(Prefs(), kScreenshotWithoutInterface) == 0);
        ShowCamera(LobbyCam, false);
        // Walls fade out of the camera's way only for someone looking through it.
        if (engine().watched()) ObjDetect();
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
                if (p) p->SubjectTransform().SetPosition({hit.point.x, 100.0f, hit.point.z});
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
    // A quick tap on a slow frame comes down and up before the game sees it: its only frame
    // reads as ended, and it still chose where to land.
    bool tapped = false;
    uint32_t down = 0;
    for (const eng::Touch& t : Input().touches()) {
        // Masking keeps the shift within 32 bits; ids that are 32 apart share a bit.
        const uint32_t bit = 1u << (t.fingerId & 31);
        const bool ended = t.phase == eng::TouchPhase::Ended || t.phase == eng::TouchPhase::Canceled;
        const bool quick = t.phase == eng::TouchPhase::Ended && !(fingersDown_ & bit);
        if (!tapped && (t.phase == eng::TouchPhase::Began || quick)) {
            at = t.position;
            tapped = true;
        }
        // The loop goes on after a tap is found because the mask is rebuilt from all the touches.
        // A finger missing from the list thus drops out of it.
        if (!ended) down |= bit;
    }
    fingersDown_ = down;
    return tapped;
}

void MCamera::ObjDetect() {
    for (Fade& f : fades_) f.wanted = false;
    HitObj.Reset();
    ObjMat.reset();
    eng::Camera* main = eng::Camera::main(scene());
    const ShownMatch* man = match();
    CameraSubject* p = man ? man->FollowedSubject() : nullptr;
    if (main && p) {
        // Two lines of sight, to the head and to the waist, so a low wall that hides the legs
        // fades as well as a roof over the head.
        const Vector3 eye = main->transform().position();
        const Vector3 feet = p->SubjectTransform().position();
        MarkOccluders(eye, feet + Vector3(0, SeeThroughHeight, 0), p);
        MarkOccluders(eye, feet + Vector3(0, SeeThroughHeight * 0.5f, 0), p);
    }
    StepFades();
}

void MCamera::MarkOccluders(Vector3 from, Vector3 to, const CameraSubject* target) {
    Vector3 d = to - from;
    float left = Length(d);
    if (left < 1e-3f) return;
    d /= left;
    const uint32_t mask = ~eng::LayerBit(kRigLayer);
    // Walk the line one hit at a time: a house seen from outside is a wall, the room and
    // the far wall, and every one of them is in the way.
    Vector3 at = from;
    for (int i = 0; i < kMaxFades && left > 0.0f; ++i) {
        eng::RaycastHit hit;
        if (!Physics().Raycast(at, d, hit, left, mask)) return;
        GameObject* obj = hit.gameObject;
        if (const CameraSubject* someone = obj ? obj->GetComponentInParent<CameraSubject>() : nullptr) {
            if (someone == target) return;
        } else if (obj) {
            if (eng::MeshRenderer* renderer = obj->GetComponent<eng::MeshRenderer>()) Want(*obj, *renderer);
        }
        const float step = hit.distance + 0.05f;
        at += d * step;
        left -= step;
    }
}

void MCamera::Want(GameObject& obj, eng::MeshRenderer& renderer) {
    // The first object of a pass keeps this place, so the head line, walked first, takes
    // precedence over the waist line.
    if (!HitObj) HitObj = &obj;
    for (Fade& f : fades_)
        if (f.obj == &obj) {
            f.wanted = true;
            if (HitObj == &obj) ObjMat = f.own;
            return;
        }
    if (!renderer.sharedMaterial) return;
    Fade* slot = nullptr;
    for (Fade& f : fades_)
        if (!f.obj) {
            slot = &f;
            break;
        }
    if (!slot) {
        // With all slots in use, a further object simply stays as it is.
        if (fades_.size() >= static_cast<size_t>(kMaxFades)) return;
        fades_.reserve(kMaxFades);
        slot = &fades_.emplace_back();
        slot->stand = std::make_shared<eng::Material>("SeeThrough");
    }
    slot->obj = &obj;
    slot->own = renderer.sharedMaterial;
    slot->stand->CopyPropertiesFrom(*slot->own);
    slot->stand->mode = eng::Material::Mode::Transparent;
    slot->alpha = 1.0f;
    slot->wanted = true;
    // Only this renderer's reference changes, so other objects sharing the material keep their
    // look.
    renderer.sharedMaterial = slot->stand;
    if (HitObj == &obj) ObjMat = slot->own;
}

void MCamera::StepFades() {
    const float lowest = TranspMat ? TranspMat->color.a : 0.3f;
    const float step = FadeSpeed * Time().deltaTime();
    for (Fade& f : fades_) {
        GameObject* obj = f.obj.Get();
        if (!obj) {
            f.obj.Reset();
            f.own.reset();
            continue;
        }
        // At the default FadeSpeed a frame of 0.02 seconds moves alpha by 0.1, so going from 1 to
        // 0.3 takes seven frames.
        f.alpha = MoveTowards(f.alpha, f.wanted ? lowest : 1.0f, step);
        // The fade multiplies the material's own alpha: at 0.3, glass of 0.5 is drawn at 0.15.
        f.stand->color.a = f.own->color.a * f.alpha;
        if (!f.wanted && f.alpha >= 1.0f) {
            if (eng::MeshRenderer* r = obj->GetComponent<eng::MeshRenderer>(); r && r->sharedMaterial == f.stand)
                r->sharedMaterial = f.own;
            f.obj.Reset();
            f.own.reset();
        }
    }
}

float MCamera::Opacity(const GameObject& obj) const {
    for (const Fade& f : fades_)
        if (f.obj == &obj) return f.alpha;
    return 1.0f;
}

}  // namespace game
