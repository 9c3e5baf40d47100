// The combatant as the match scene builds it: which parts make the human, a bot and the human
// on autopilot, and that each lower layer's lookup of its interface, made the way that layer
// makes it, lands on the part that owns the matter.
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/Combatants.h"
#include "content/models/ModelVisuals.h"
#include "platform/core/Scene.h"
#include "presentation/Models.h"
#include "tests/support/TestEngine.h"
#include "weapons/Hittable.h"
#include "weapons/Weapon.h"

using namespace eng;

namespace {

struct Built {
    testsupport::TestEngine t;
    content::ModelLibrary library;
    Built() { content::InstallServices(t.engine()); }

    game::Player& Combatant(Scene& s, bool npc, bool autopilot = false) {
        game::Player& p = content::BuildCombatant(s.CreateObject(npc ? "Bot" : "Human"), library, npc);
        if (autopilot) content::GiveBrain(p);
        return p;
    }
};

TEST(CombatantParts, TheHumanHasTheControlABotTheBrainAndTheAutopilotBoth) {
    struct Case {
        const char* name;
        bool npc, autopilot;
        bool human, brain;
    };
    const Case cases[] = {
        {"the human", false, false, true, false},
        {"a bot", true, false, false, true},
        {"the human on autopilot", false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built b;
        game::Player* p = nullptr;
        b.t.Load([&](Scene& s) { p = &b.Combatant(s, c.npc, c.autopilot); });
        b.t.Step();
        EXPECT_EQ(p->IsHuman(), c.human);
        EXPECT_EQ(p->IsBot(), !c.human);
        EXPECT_EQ(p->human() != nullptr, c.human);
        EXPECT_EQ(p->brain() != nullptr, c.brain);
        if (c.brain) {
            EXPECT_TRUE(p->brain()->Agent()) << "a brain steers by an agent of its own";
        }
        // The weapon bearer's and the model wearer's answer is the combatant's own.
        EXPECT_EQ(p->slots().IsBot(), !c.human);
        EXPECT_EQ(p->locomotion().IsBot(), !c.human);
    }
}

TEST(CombatantParts, EachLowerLayersLookupFindsThePartThatOwnsItsMatter) {
    for (bool npc : {false, true}) {
        SCOPED_TRACE(npc ? "bot" : "human");
        Built b;
        game::Player* p = nullptr;
        b.t.Load([&](Scene& s) { p = &b.Combatant(s, npc); });
        b.t.Step();
        GameObject& body = p->gameObject();
        // A shot asks the object it touches; a weapon asks among its parents, held in the hand.
        EXPECT_EQ(body.GetComponent<game::Hittable>(), &p->vitals());
        GameObject& gun = b.t.scene().CreateObject("Gun", p->slots().Hand());
        game::Weapon& weapon = gun.AddComponent<game::Weapon>();
        EXPECT_EQ(weapon.holder(), &p->slots());
        EXPECT_EQ(body.GetComponent<game::LootTaker>(), &p->slots());
        // The shown model asks among its parents; so does the camera rig of whatever it sees.
        GameObject& model = *p->models()->CharModels.front();
        EXPECT_EQ(model.GetComponentInParent<game::ModelWearer>(true), &p->locomotion());
        EXPECT_EQ(model.GetComponentInParent<game::CameraSubject>(true), p);
    }
}

}  // namespace
