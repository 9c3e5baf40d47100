#pragma once
// The match camera rig. After all frame updates it follows the followed combatant, draws the
// line toward the next safe zone while that combatant is outside it, switches between the
// lobby camera and the map camera, runs the lobby countdown and the choice of a landing spot,
// and makes the first thing between the camera and the combatant see-through.
#include "platform/core/Behaviours.h"

#include "platform/render/Material.h"

namespace eng {
class AudioSource;
class Camera;
class Text;
}  // namespace eng

namespace game {

class CameraShake;
class GameManager;

// The layer of the rig's own helpers (the map's pointers, the line to the safe zone, the
// storm's wall): the see-through ray passes through it.
inline constexpr int kRigLayer = 12;

class MCamera : public Behaviour {
public:
    float Speed = 5.0f;
    Ref<GameManager> TheMan;
    Ref<Transform> PlayerPointer;
    Vector3 Offset{0.0f};
    Ref<eng::Camera> MapCam;
    Ref<eng::Camera> LobbyCam;
    Ref<Transform> LobbyPointer;
    // The chosen landing spot raised by 0.5; zero means none chosen.
    Vector3 StartPos{0.0f};
    Ref<GameObject> CountdownG;
    // Countdown value in whole seconds.
    float time = 3.0f;
    Ref<eng::Text> CounteDownText;
    bool StartCount = false;
    Ref<GameObject> HitObj;
    eng::MaterialPtr ObjMat;
    eng::MaterialPtr TranspMat;
    Ref<CameraShake> TheShakeEffect;
    Ref<Transform> ActualCam;
    bool FirstPersonView = false;
    Ref<Transform> DefaultPos;
    Ref<Transform> FirstPersonPos;
    Ref<GameObject> StormDir;
    Ref<eng::AudioSource> TickSound;
    Ref<eng::AudioSource> MarkSound;
    Ref<eng::AudioSource> ThunderStormSound;

    void LateUpdate() override;

    void ShakeCam(float Amount, float Duration);
    void StartGame();
    void ObjDetect();

    float timestamp() const { return timestamp_; }

private:
    void RandomLandingSpot();
    bool TapDown(Vector2& at);

    float timestamp_ = 0.0f;
    std::string countdownText_;
};

}  // namespace game
