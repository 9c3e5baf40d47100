#pragma once
// Who is in the match: the combatants still in play in the order they joined, their teams, the
// one the camera follows (the human until it is out, then whoever it watches) and whom it
// follows next; and the bots it puts in at the start. Allies join next to each other, so the
// teams can be counted along the list.
#include <functional>
#include <string>
#include <vector>

#include "combatants/Elimination.h"
#include "platform/core/Behaviours.h"
#include "platform/ui/UiEvent.h"

namespace game {

class Player;
class Tutorial;

class Roster : public Behaviour {
public:
    struct Setup {
        // The human, followed from the start.
        Ref<Player> human;
        const Template* bot = nullptr;
        // The human included.
        int maxPlayers = 20;
        // The names bots are given (with a number after them).
        std::vector<std::string> botNames;
        // A marker on the ground where each of the player's allies comes down, under its parent.
        const Template* allyMarker = nullptr;
        Ref<GameObject> allyMarkers;
    };
    void Wire(Setup setup);

    // Where the bots come down: the storm's first circle, or the tutorial's plaza.
    struct SpawnPlan {
        bool tutorial = false;
        // The team the human plays on (its mates share it).
        int humanTeam = 0;
        float radius = 0.0f;
        const Tutorial* tutorialSpots = nullptr;
    };
    // Puts in a bot for every place after the human's, in their teams; the player's allies get
    // a marker and are announced (OnAllyPlaced) as they come.
    void Spawn(const SpawnPlan& plan);
    // The tutorial is the human and two bots.
    void LimitPlayers(int most) { maxPlayers_ = most; }
    int MaxPlayers() const { return maxPlayers_; }

    const std::vector<Ref<Player>>& InPlay() const { return inPlay_; }
    Player* Followed() const;
    bool IsFollowed(const GameObject& combatant) const;
    // The team the human landed with: the HUD calls it the player's own.
    int PlayerTeam() const { return playerTeam_; }
    const std::vector<std::string>& BotNames() const { return botNames_; }

    // Runs every combatant's frame, in the order they joined.
    void UpdateCombatants();
    // Teams still in: counted as changes of team along the list, plus one; 0 when nobody is
    // left (the last ones fell together).
    int TeamsLeft() const;
    struct Counts {
        int allies = 0;
        int enemies = 0;
    };
    // The followed combatant's allies (itself included) and enemies still in.
    Counts AroundOf(const Player& followed) const;

    void Join(Player& combatant);
    void Landed(Player& combatant);
    // The eliminated combatant leaves the list.
    void Leave(const Elimination& e);
    // When the followed combatant is out the camera moves on: to a team mate still in, else to
    // whoever scored (or the nearest one, for a storm or a fall).
    void FollowAfter(const Elimination& e);

    void OnAllyPlaced(std::function<void(Player&)> heard) { allyPlaced_.AddListener(std::move(heard)); }
    void OnFollowedChanged(std::function<void()> heard) { followedChanged_.AddListener(std::move(heard)); }

private:
    void FollowNext(Transform& previous, bool killed, int previousTeam);
    void PlaceAllyMarker(Vector3 at);

    std::vector<Ref<Player>> inPlay_;
    Ref<Player> followed_;
    int playerTeam_ = 0;
    const Template* bot_ = nullptr;
    int maxPlayers_ = 20;
    std::vector<std::string> botNames_;
    const Template* allyMarker_ = nullptr;
    Ref<GameObject> allyMarkers_;
    eng::UiEvent<Player&> allyPlaced_;
    eng::UiEvent<> followedChanged_;
};

}  // namespace game
