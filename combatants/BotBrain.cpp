#include "combatants/BotBrain.h"

#include "combatants/Arena.h"
#include "combatants/Player.h"
#include "platform/navigation/NavMeshAgent.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"
#include "storm/StormCircle.h"

namespace game {

void BotBrain::UseAgent(eng::NavMeshAgent& agent, Transform& agentPoint, Transform& runGuide) {
    agent_ = agent;
    agentPoint_ = agentPoint;
    runGuide_ = runGuide;
}

eng::NavMeshAgent* BotBrain::Agent() const { return agent_.Get(); }

void BotBrain::Drive(Arena& arena, Vector3 position) {
    Player& self = combatant();
    Locomotion& body = self.locomotion();
    WakeAgent(position);
    // Tutorial bots and targets stand still; a human on autopilot plays on.
    if (self.IsHuman() || (!arena.InTutorial() && !standStill_)) {
        Navigate();
        Steer();
        self.slots().ReleaseTrigger();
        body.Animate();
        FollowStormPhase(*arena.Storm());
    }
    body.StepSounds(walk_ != Vector3(0.0f));
}

void BotBrain::FollowStormPhase(const StormCircle& storm) {
    const int phase = storm.Which;
    if (phase >= 0 && static_cast<size_t>(phase) < storm.StoppingDist.size())
        fightingDistance_ = storm.StoppingDist[phase];
    // Where the mode says so, bots turn quicker against a player with more points.
    float k = 1.0f;
    if (RulesOf(StoredGameMode(Prefs())).botsSharpenWithPoints) {
        const int points = Get(Prefs(), kTotalPoints);
        if (points >= 200)
            k = 4.0f;
        else if (points >= 100)
            k = 2.0f;
    }
    if (phase >= 0 && static_cast<size_t>(phase) < storm.RotationSpeed.size())
        combatant().locomotion().SetTurnRate(storm.RotationSpeed[phase] * k);
}

void BotBrain::Engage(Transform& target) {
    target_ = target;
    targetAround_ = true;
}

void BotBrain::Pursue(BotGoal goal, Transform* destination) {
    goal_ = goal;
    HeadFor(destination);
}

}  // namespace game
