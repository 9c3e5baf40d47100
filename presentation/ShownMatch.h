#pragma once
// What the presentation reads of the match it shows (the match's flow implements it, on the
// object tagged "GameController"): whether it is the tutorial, whether the drop has begun,
// whether the game-over screen is up, the storm and whom the camera follows.
namespace game {

class CameraSubject;
class StormCircle;

class ShownMatch {
public:
    virtual bool IsTutorialMatch() const = 0;
    virtual bool MatchStarted() const = 0;
    // The lobby's countdown ran out: the match begins.
    virtual void StartMatch() = 0;
    virtual bool GameOverShowing() const = 0;
    virtual StormCircle* Storm() const = 0;
    // The followed combatant, or null.
    virtual CameraSubject* FollowedSubject() const = 0;

protected:
    ~ShownMatch() = default;
};

}  // namespace game
