#pragma once
// Hears of the storm's phases (the match's rewards, on the object tagged "GameController",
// turn them into points).
namespace game {

class StormListener {
public:
    // Everyone still in has lived through a phase worth `reward` points (never 0).
    virtual void PhaseSurvived(int reward) = 0;

protected:
    ~StormListener() = default;
};

}  // namespace game
