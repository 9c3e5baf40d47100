#pragma once
// The match camera rig. After all frame updates it follows the followed combatant, draws the
// line toward the next safe zone while that combatant is outside it, switches between the
// lobby camera and the map camera, runs the lobby countdown and the choice of a landing spot,
// and fades everything between the camera and the combatant to see-through.
#include <cstdint>
#include <vector>

#include "platform/core/Behaviours.h"

#include "platform/render/Material.h"

namespace eng {
class AudioSource;
class Camera;
class MeshRenderer;
class Text;
}  // namespace eng

namespace game {

class CameraShake;
class CameraSubject;
class ShownMatch;

// The layer of the rig's own helpers (the map's pointers, the line to the safe zone, the
// storm's wall): the see-through ray passes through it.
inline constexpr int kRigLayer = 12;

class MCamera : public Behaviour {
public:
    float Speed = 5.0f;
    // The behaviour that runs the match this rig films: its ShownMatch.
    Ref<Behaviour> Match;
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
    // The nearest of the objects made see-through, and its own material.
    Ref<GameObject> HitObj;
    eng::MaterialPtr ObjMat;
    // The see-through look: its alpha is how far a faded object goes.
    eng::MaterialPtr TranspMat;
    // Height on the combatant that the see-through rays aim at (head and chest).
    float SeeThroughHeight = 1.4f;
    // Opacity change per second of a fading object.
    float FadeSpeed = 5.0f;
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
    // How opaque the object is now (1 when it is not faded at all).
    float Opacity(const GameObject& obj) const;

private:
    // One object being faded: its own material is kept while a material of its own look
    // with a lowered alpha stands in.
    struct Fade {
        Ref<GameObject> obj;
        eng::MaterialPtr own;
        eng::MaterialPtr stand;
        float alpha = 1.0f;
        bool wanted = false;
    };
    static constexpr int kMaxFades = 16;

    void RandomLandingSpot();
    // Reads the fingers every lobby frame: a finger's first frame taps, and so does a finger
    // that touched down and lifted between two frames (it is only ever seen as ended).
    bool TapDown(Vector2& at);
    void MarkOccluders(Vector3 from, Vector3 to, const CameraSubject* target);
    ShownMatch* match() const;
    void Want(GameObject& obj, eng::MeshRenderer& renderer);
    void StepFades();

    std::vector<Fade> fades_;

    float timestamp_ = 0.0f;
    std::string countdownText_;
    // The fingers (one bit each by id) that were down at the last TapDown.
    uint32_t fingersDown_ = 0;
};

}  // namespace game
