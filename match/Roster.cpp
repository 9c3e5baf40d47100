#include "match/Roster.h"

#include "combatants/Player.h"
#include "match/Tutorial.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/IKControl.h"
#include "save/GameMode.h"

namespace game {

namespace {

// The team of the bot put in at place `index` in a team mode, given the team of the one before
// (`previous`): a new team wherever the one before has its share, except that the lone player's
// foes and the zombies are all one team. Zombies are turned as they are put in.
int BotTeam(GameMode mode, int index, int previous, int humanTeam, Player& bot) {
    const bool zombies = RulesOf(mode).zombies;
    if (previous < index) {
        if (mode == GameMode::OneAgainstAll) return 2;
        if (!zombies) return index + humanTeam;
    } else if (!zombies) {
        return previous;
    }
    bot.IsZombie = true;
    return 2;
}

}  // namespace

void Roster::Wire(Setup setup) {
    followed_ = setup.human;
    bot_ = setup.bot;
    maxPlayers_ = setup.maxPlayers;
    botNames_ = std::move(setup.botNames);
    allyMarker_ = setup.allyMarker;
    allyMarkers_ = setup.allyMarkers;
}

void Roster::Spawn(const SpawnPlan& plan) {
    if (Player* human = followed_.Get()) human->Team = plan.humanTeam;
    playerTeam_ = plan.humanTeam;

    Scene& s = scene();
    const GameMode mode = StoredGameMode(Prefs());
    int previous = plan.humanTeam;
    for (int i = 1; i < maxPlayers_ && bot_; ++i) {
        if (plan.tutorial) {
            Vector3 at{0.0f, 20.0f, 0.0f};
            const Tutorial* spots = plan.tutorialSpots;
            if (spots && i < static_cast<int>(spots->SpawnPos.size()) && spots->SpawnPos[i])
                at = spots->SpawnPos[i]->position() + Vector3(0, 20, 0);
            GameObject& bot = s.Instantiate(*bot_, at, Euler(0, 180, 0));
            bot.name = "Bot" + std::to_string(i);
            if (Player* p = bot.GetComponent<Player>()) p->Team = i + 1;
            continue;
        }
        const Vector2 u = Random().insideUnitCircle();
        const Vector3 at{u.x * plan.radius, 100.0f, u.y * plan.radius};
        GameObject& bot = s.Instantiate(*bot_, at, Quaternion{1, 0, 0, 0});
        Player* p = bot.GetComponent<Player>();
        if (!p) continue;
        if (!RulesOf(mode).teams) {
            p->Team = i + 1;
            continue;
        }
        p->Team = previous = BotTeam(mode, i, previous, plan.humanTeam, *p);
        const Player* human = followed_.Get();
        if (p->Team == (human ? human->Team : plan.humanTeam)) {
            allyPlaced_.Invoke(*p);
            PlaceAllyMarker(at);
        }
    }
}

void Roster::PlaceAllyMarker(Vector3 at) {
    if (!allyMarker_ || !allyMarkers_) return;
    Transform& parent = allyMarkers_->transform();
    GameObject& marker = scene().Instantiate(*allyMarker_, parent.position(), parent.rotation(), &parent);
    RaycastHit hit;
    if (Physics().Raycast(at, {0, -1, 0}, hit)) marker.transform().SetPosition(hit.point);
}

Player* Roster::Followed() const { return followed_.Get(); }

bool Roster::IsFollowed(const GameObject& combatant) const {
    const Player* followed = followed_.Get();
    return followed && &followed->gameObject() == &combatant;
}

void Roster::UpdateCombatants() {
    // A combatant eliminated during the walk leaves the list at once; walk by index so the
    // next one is not skipped twice and nothing dangles.
    for (size_t i = 0; i < inPlay_.size(); ++i) {
        Player* p = inPlay_[i].Get();
        if (!p) continue;
        p->ManualUpdate();
        if (i < inPlay_.size() && inPlay_[i] != p) --i;  // p left the list
    }
}

int Roster::TeamsLeft() const {
    if (inPlay_.empty()) return 0;
    int running = inPlay_.front()->Team;
    int changes = 0;
    for (const Ref<Player>& entry : inPlay_) {
        const Player* e = entry.Get();
        if (!e || e->Team == running) continue;
        running = e->Team;
        ++changes;
    }
    return changes + 1;
}

Roster::Counts Roster::AroundOf(const Player& followed) const {
    Counts counts{1, 0};
    for (const Ref<Player>& entry : inPlay_) {
        const Player* e = entry.Get();
        if (!e || e == &followed) continue;
        if (e->Team == followed.Team)
            ++counts.allies;
        else
            ++counts.enemies;
    }
    return counts;
}

void Roster::Join(Player& combatant) { inPlay_.emplace_back(&combatant); }

void Roster::Landed(Player& combatant) {
    // The team the player lands with is the team the HUD calls its own.
    if (!combatant.IsNpc) playerTeam_ = combatant.Team;
}

void Roster::Leave(const Elimination& e) {
    for (auto it = inPlay_.begin(); it != inPlay_.end(); ++it)
        if (*it == e.eliminated) {
            inPlay_.erase(it);
            return;
        }
}

void Roster::FollowAfter(const Elimination& e) {
    if (followed_ != e.eliminated) return;
    Player& victim = *e.eliminated;
    Player* by = e.by;
    if (by && by != &victim && !by->IsDead)
        FollowNext(by->transform(), true, victim.Team);
    else
        FollowNext(victim.transform(), false, victim.Team);
}

void Roster::FollowNext(Transform& previous, bool killed, int previousTeam) {
    Player* next = nullptr;
    if (previousTeam != 0)
        for (const Ref<Player>& e : inPlay_)
            if (e && e->Team == previousTeam) {
                next = e.Get();
                break;
            }
    if (!next) {
        if (killed) {
            next = previous.gameObject().GetComponent<Player>();
        } else {
            float best = 10000.0f;
            for (const Ref<Player>& e : inPlay_) {
                if (!e) continue;
                const float d = glm::distance(e->transform().position(), previous.position());
                if (d < best) {
                    best = d;
                    next = e.Get();
                }
            }
        }
    }
    // Nobody to follow (everyone fell together, or nobody within reach): keep following the
    // one we had, so the HUD and the camera always have someone to read.
    if (!next) return;
    followed_ = next;
    // Followed combatants pay for their cloth; bots run without it until then.
    if (IKControl* rig = next->gameObject().GetComponentInChildren<IKControl>()) rig->EnableClothes();
    followedChanged_.Invoke();
}

}  // namespace game
