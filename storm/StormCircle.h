#pragma once
// The shrinking safe zone. Two circles: the moving one is the storm's edge now, the target one
// is where the edge will be when the current phase ends. Each phase waits (with a countdown),
// then slides and shrinks the moving circle onto the target; the next phase then puts a new,
// smaller target near the old one.
//
// It has no frame update of its own: the match calls ManualUpdate while more than one
// team fights on. A circle's position is its centre and its scale its size; EndTarget and
// EndTargetCircle are points on the rims that move and scale with their circles.
#include <string>
#include <vector>

#include "platform/core/Behaviours.h"

namespace eng {
class Text;
class AudioSource;
}  // namespace eng

namespace game {

class StormCircle : public Behaviour {
public:
    Ref<Transform> MovingCircle;
    Ref<Transform> TargetCircle;
    Ref<Transform> EndTarget;
    Ref<Transform> EndTargetCircle;
    float Radius = 0.0f;
    float RadiusTarget = 0.0f;

    // Per phase; the number of phases is Speeds.size() and every other table is at least as long.
    std::vector<float> Speeds;
    std::vector<int> Reward;
    std::vector<float> MoveTime;
    std::vector<float> Damage;
    std::vector<float> WaitTime;
    std::vector<Vector3> FinalSizes;
    std::vector<float> StoppingDist;
    std::vector<float> RotationSpeed;
    int Which = 0;

    Ref<GameObject> StormWarnObj;
    Ref<eng::Text> StormWarnText;
    Ref<GameObject> StormMoveObj;
    Ref<eng::Text> StormMoveText;
    Ref<eng::AudioSource> StormWarnSound;

    // Prepares the phase Which; the match setup calls it before the storm's first frame.
    void Calculate();
    void ManualUpdate();

    void Start() override;

    int phaseCount() const { return static_cast<int>(Speeds.size()); }
    float timestamp() const { return timestamp_; }
    float TheTime() const { return TheTime_; }
    float ti() const { return ti_; }

private:
    void BeginPhase();
    void ShowCountdown(eng::Text* text, float seconds);

    float timestamp_ = 0.0f;
    float TheTime_ = 0.0f;
    float ti_ = 0.0f;
    Vector3 StartPos_{0.0f};
    Vector3 StartScale_{0.0f};
    // The behaviour on the controller object that is the StormListener.
    Ref<Behaviour> TheMan;
    std::string countdown_;
};

}  // namespace game
