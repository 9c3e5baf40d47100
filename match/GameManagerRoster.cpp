// The roster side of the match manager: populating the arena and choosing whom to follow.
#include "combatants/Player.h"
#include "match/GameManager.h"
#include "match/Tutorial.h"
#include "presentation/IKControl.h"
#include "platform/physics/PhysicsWorld.h"
#include "storm/StormCircle.h"

namespace game {

void GameManager::Spawn() {
    TheCircle->Calculate();
    const float R = TheCircle->RadiusTarget;
    Scene& s = scene();

    if (!IsTutorial) {
        // The loot disc is centred on the world origin, not on the storm. The weapons are spread
        // evenly over it, along a sunflower's spiral turned at random, each nudged at random
        // within its share of the disc: wherever a player lands a gun is a short walk away, and
        // no more of them are in view than at random.
        const float turn = Random().Range(0.0f, 6.2831853f);
        const float share = 1.0f / std::sqrt(static_cast<float>(std::max(MaxWeapons, 1)));
        for (int i = 0; i < MaxWeapons && !Weapons.empty(); ++i) {
            const float r = std::sqrt((i + 0.5f) / MaxWeapons), a = turn + i * 2.39996323f;
            Vector2 u = Vector2{r * std::cos(a), r * std::sin(a)} + Random().insideUnitCircle() * (0.5f * share);
            // A nudge past the rim, over the beach or the sea, folds back in by as much as it went
            // over: the outer turn keeps its spread, and every gun lies on the disc.
            if (const float d = glm::length(u); d > 1.0f) u *= (2.0f - d) / d;
            const Template* t = Weapons[Random().Range(0, static_cast<int>(Weapons.size()))];
            s.Instantiate(*t, {u.x * R, 50.0f, u.y * R}, Quaternion{1, 0, 0, 0});
        }
        for (int i = 0; i < MaxConsumable && !Consumables.empty(); ++i) {
            const Vector2 u = Random().insideUnitCircle();
            const Template* t = Consumables[Random().Range(0, static_cast<int>(Consumables.size()))];
            s.Instantiate(*t, {u.x * R, 50.0f, u.y * R}, Quaternion{1, 0, 0, 0});
        }
    }

    if (TheP) TheP->Team = TeamMate;
    ThePlayerTeam = TeamMate;

    const int mode = Prefs().GetInt("GameMode");
    int carry = TeamMate;
    for (int i = 1; i < MaxPlayers && NpcPrefs; ++i) {
        if (IsTutorial) {
            Vector3 at{0.0f, 20.0f, 0.0f};
            const Tutorial* tutorial = GetComponent<Tutorial>();
            if (tutorial && i < static_cast<int>(tutorial->SpawnPos.size()) && tutorial->SpawnPos[i])
                at = tutorial->SpawnPos[i]->position() + Vector3(0, 20, 0);
            GameObject& bot = s.Instantiate(*NpcPrefs, at, Euler(0, 180, 0));
            bot.name = "Bot" + std::to_string(i);
            if (Player* p = bot.GetComponent<Player>()) p->Team = i + 1;
            continue;
        }
        const Vector2 u = Random().insideUnitCircle();
        const Vector3 at{u.x * R, 100.0f, u.y * R};
        GameObject& bot = s.Instantiate(*NpcPrefs, at, Quaternion{1, 0, 0, 0});
        Player* p = bot.GetComponent<Player>();
        if (!p) continue;
        if (mode >= 2 && mode <= 6) {
            int team;
            if (carry < i) {
                if (mode == 5) {
                    team = 2;
                } else if (mode == 6) {
                    team = 2;
                    p->IsZombie = true;
                } else {
                    team = i + TeamMate;
                }
            } else if (mode == 6) {
                team = 2;
                p->IsZombie = true;
            } else {
                team = carry;
            }
            p->Team = team;
            carry = team;
            if (team == (TheP ? TheP->Team : TeamMate)) {
                AddAllyPlate(*p);
                AddAllyMarker(at);
            }
        } else {
            p->Team = i + 1;
        }
    }
    // Whoever the camera comes to follow, a plate for each of its allies is ready.
    if (!IsTutorial) SparePlates(MaxPlayers - 1);
}

void GameManager::AddAllyMarker(Vector3 at) {
    if (!LocPointer || !LocPointerParent) return;
    Transform& parent = LocPointerParent->transform();
    GameObject& marker = scene().Instantiate(*LocPointer, parent.position(), parent.rotation(), &parent);
    RaycastHit hit;
    if (Physics().Raycast(at, {0, -1, 0}, hit)) marker.transform().SetPosition(hit.point);
}

void GameManager::AssignNewPlayer(Transform& Prev, bool Killed, int PrevTeam) {
    Show(RainDrop, false);

    Player* next = nullptr;
    if (PrevTeam != 0)
        for (const Ref<Player>& e : ThePlayers)
            if (e && e->Team == PrevTeam) {
                next = e.Get();
                break;
            }
    if (!next) {
        if (Killed) {
            next = Prev.gameObject().GetComponent<Player>();
        } else {
            float best = 10000.0f;
            for (const Ref<Player>& e : ThePlayers) {
                if (!e) continue;
                const float d = glm::distance(e->transform().position(), Prev.position());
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
    TheP = next;
    // Followed combatants pay for their cloth; bots run without it until then.
    if (IKControl* rig = next->gameObject().GetComponentInChildren<IKControl>()) rig->EnableClothes();
    RefreshStats();
}

}  // namespace game
