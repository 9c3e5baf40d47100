// The model set and the aiming rig on real combatants: which model shows and drives the
// combatant, root motion only outside the match, the hands on the held weapon's grips only
// while the rig may act, and the cloth switches (bots start without cloth).
#include <gtest/gtest.h>

#include "combatants/Player.h"
#include "content/Content.h"
#include "content/match/Combatants.h"
#include "content/models/CharacterLooks.h"
#include "content/models/ModelVisuals.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "platform/animation/ClothSphereCollider.h"
#include "platform/core/Engine.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "presentation/IKControl.h"
#include "presentation/Models.h"
#include "tests/support/TestEngine.h"
#include "weapons/Weapon.h"

using namespace eng;
using testsupport::TestEngine;

namespace {

struct Rig {
    TestEngine t;
    content::ModelLibrary library;
    // Runs before any Load, since combatants are built inside it.
    Rig() { content::InstallServices(t.engine()); }

    game::Player& Combatant(Scene& s, bool npc, Vector3 at = Vector3{0.0f}) {
        GameObject& root = s.CreateObject(npc ? "Bot" : "Human");
        root.transform().SetPosition(at);
        return content::BuildCombatant(root, library, npc);
    }
};

int Shown(const std::vector<Ref<GameObject>>& models) {
    int n = 0;
    for (const Ref<GameObject>& m : models) n += m->activeSelf();
    return n;
}

int CapedLook() {
    // Gives the first look with a cape, or -1 when there is none, so check the result before using
    // it as an index.
    for (size_t i = 0; i < content::CharacterLooks().size(); ++i)
        if (content::CharacterLooks()[i].cape) return static_cast<int>(i);
    return -1;
}

// Every switch the cloth of a model has: the cloth, its capsules, the first of each sphere pair.
std::vector<bool> ClothSwitches(GameObject& model) {
    // The list is flat and in a fixed order for a given model, so two readings can be compared
    // element by element.
    std::vector<bool> on;
    for (const Ref<Cloth>& c : model.GetComponent<game::IKControl>()->TheClothes) {
        on.push_back(c->enabled());
        for (const auto& capsule : c->capsuleColliders) on.push_back(capsule->enabled());
        for (const auto& pair : c->sphereColliders) on.push_back(pair.first->enabled());
    }
    return on;
}

}  // namespace

TEST(Models, GetAnimShowsExactlyOneCharacterAndHandsItsAnimatorToTheCombatant) {
    const int count = static_cast<int>(content::CharacterLooks().size());
    struct Case {
        int which, expected;
    };
    for (Case c : {Case{0, 0}, Case{3, 3}, Case{count - 1, count - 1}, Case{count, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.which);
        Rig r;
        game::Player* p = nullptr;
        r.t.Load([&](Scene& s) { p = &r.Combatant(s, false); });
        r.t.Step();
        game::Models& models = *p->models();
        models.GetAnim(c.which);
        EXPECT_EQ(Shown(models.CharModels), 1);
        EXPECT_TRUE(models.CharModels[c.expected]->activeSelf());
        EXPECT_EQ(Shown(models.ZombieModels), 0);
        EXPECT_EQ(p->locomotion().animator(), models.CharModels[c.expected]->GetComponent<Animator>());
    }
}

TEST(Models, GetZombsAnimShowsOneZombieAndNoCharacter) {
    for (int which : {0, 2}) {
        SCOPED_TRACE(which);
        Rig r;
        game::Player* p = nullptr;
        r.t.Load([&](Scene& s) { p = &r.Combatant(s, true); });
        r.t.Step();
        game::Models& models = *p->models();
        models.GetZombsAnim(which);
        r.t.Step();
        EXPECT_EQ(Shown(models.CharModels), 0);
        EXPECT_EQ(Shown(models.ZombieModels), 1);
        EXPECT_TRUE(models.ZombieModels[which]->activeSelf());
        EXPECT_EQ(p->locomotion().animator(), models.ZombieModels[which]->GetComponent<Animator>());
    }
}

TEST(Models, RootMotionOnlyWhereNoGameControllerExists) {
    for (bool inMatch : {false, true}) {
        SCOPED_TRACE(inMatch);
        Rig r;
        game::Player* p = nullptr;
        r.t.Load([&](Scene& s) {
            if (inMatch) s.CreateObject("Manager").tag = "GameController";
            p = &r.Combatant(s, false);
        });
        r.t.Step();
        for (const Ref<GameObject>& m : p->models()->CharModels)
            EXPECT_EQ(m->GetComponent<Animator>()->applyRootMotion, !inMatch) << m->name;
    }
}

// A held gun in front of the right shoulder, as a hand mount carries it, with its grips.
game::Weapon& HeldGun(GameObject& holder) {
    GameObject& gun = holder.scene().CreateObject("Gun", &holder.transform());
    game::Weapon& w = gun.AddComponent<game::Weapon>();
    // The points are children of the gun, so the grips follow wherever the holder carries it.
    auto point = [&](const char* name, Vector3 at, Quaternion turn) {
        GameObject& go = holder.scene().CreateObject(name, &gun.transform());
        go.transform().SetLocalPosition(at);
        go.transform().SetLocalRotation(turn);
        return Ref<Transform>(go.transform());
    };
    w.RH = point("RH", {0.0f, -0.08f, -0.12f}, Euler(10, 0, 0));
    w.LH = point("LH", {-0.1f, -0.04f, 0.18f}, Euler(0, 0, -70));
    // The quaternion lists w first, so this is no rotation.
    w.GunPivot = point("GunPivot", {0.0f, 0.05f, 0.3f}, Quaternion{1, 0, 0, 0});
    return w;
}

TEST(IKControl, PutsTheRightHandOnTheGripOnlyWhileItMayAct) {
    struct Case {
        const char* name;
        bool ikActive;
        bool inActiveSlot;
        bool dead;
        bool onGrip;
    };
    const Case cases[] = {
        {"acting", true, true, false, true},
        {"rig off", false, true, false, false},
        {"gun in another slot", true, false, false, false},
        {"dead", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig r;
        game::Player *p = nullptr, *twin = nullptr;
        r.t.Load([&](Scene& s) {
            p = &r.Combatant(s, false);
            twin = &r.Combatant(s, false, {5, 0, 0});  // no gun: the pose the animation alone gives
        });
        r.t.Step();
        game::Weapon& gun = HeldGun(p->slots().Hand()->gameObject());
        p->slots().PutInSlot(c.inActiveSlot ? p->slots().ActiveSlotIndex() : (p->slots().ActiveSlotIndex() + 1) % 4, &gun);
        if (c.dead) p->vitals().SetOut();
        game::IKControl* rig = p->locomotion().animator()->GetComponent<game::IKControl>();
        rig->ikActive = c.ikActive;
        r.t.Step(10);
        const Transform* hand = p->locomotion().animator()->GetBoneTransform(HumanBodyBones::RightHand);
        const Transform* twinHand = twin->locomotion().animator()->GetBoneTransform(HumanBodyBones::RightHand);
        const float toGrip = glm::distance(hand->position(), gun.RH->position());
        const float fromTwin = glm::distance(hand->position() - p->transform().position(),
                                             twinHand->position() - twin->transform().position());
        if (c.onGrip) {
            EXPECT_LT(toGrip, 0.02f);
            EXPECT_GT(std::fabs(glm::dot(hand->rotation(), gun.RH->rotation())), 0.999f);
            EXPECT_EQ(rig->RH.Get(), gun.RH.Get());
        } else {
            EXPECT_GT(toGrip, 0.05f);
            EXPECT_LT(fromTwin, 1e-4f);
        }
    }
}

TEST(IKControl, ClothSwitchesTurnTheClothAndItsCollidersOffAndOn) {
    const int caped = CapedLook();
    ASSERT_GE(caped, 0);
    Rig r;
    game::Player* p = nullptr;
    r.t.Load([&](Scene& s) { p = &r.Combatant(s, false); });
    r.t.Step();
    p->models()->GetAnim(caped);
    r.t.Step();
    GameObject& model = *p->models()->CharModels[caped];
    game::IKControl& rig = *model.GetComponent<game::IKControl>();
    const std::vector<bool> on = ClothSwitches(model);
    ASSERT_GT(on.size(), 2u);
    EXPECT_EQ(on, std::vector<bool>(on.size(), true));  // the human keeps its cloth
    rig.DisableEnableClothes();
    EXPECT_EQ(ClothSwitches(model), std::vector<bool>(on.size(), false));
    // The second sphere of each pair is left as it was.
    for (const Ref<Cloth>& c : rig.TheClothes)
        for (const auto& pair : c->sphereColliders) EXPECT_TRUE(pair.second->enabled());
    rig.EnableClothes();
    EXPECT_EQ(ClothSwitches(model), on);
}

TEST(IKControl, ABotsClothIsOffOnceItsModelHasStarted) {
    const int caped = CapedLook();
    Rig r;
    game::Player* bot = nullptr;
    r.t.Load([&](Scene& s) { bot = &r.Combatant(s, true); });
    r.t.Step();
    bot->models()->GetAnim(caped);
    r.t.Step();
    GameObject& model = *bot->models()->CharModels[caped];
    const std::vector<bool> off = ClothSwitches(model);
    ASSERT_FALSE(off.empty());
    EXPECT_EQ(off, std::vector<bool>(off.size(), false));
    // The camera starts following it: the cloth moves again.
    model.GetComponent<game::IKControl>()->EnableClothes();
    EXPECT_EQ(ClothSwitches(model), std::vector<bool>(off.size(), true));
}
