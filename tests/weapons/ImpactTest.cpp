// The floating damage number: rounding, colour, facing, rising and hiding.
#include <gtest/gtest.h>

#include "save/SaveKeys.h"
#include "tests/weapons/RangeFixture.h"

namespace weapontest {
namespace {

Impact& ShownImpact(Range& r) {
    GameObject* go = r.pool->GetBloodImpact();
    Impact& i = *go->GetComponent<Impact>();
    i.ShowFor(0.3f);
    return i;
}

TEST(DamageNumber, RoundsHalfToEvenAndWritesAPlainInteger) {
    Range r;
    Impact& i = ShownImpact(r);
    // The ties show the rule: 24.5 goes down to 24 and 25.5 up to 26, each to the even neighbour.
    // 1250 is written without a separator.
    const std::pair<float, const char*> cases[] = {
        {24.6f, "25"}, {24.4f, "24"}, {24.5f, "24"}, {25.5f, "26"}, {1.0f, "1"}, {1250.0f, "1250"}};
    for (auto [damage, shown] : cases) {
        i.DamageShow(damage, false);
        EXPECT_EQ(i.DamageText->text(), shown) << damage;
    }
}

TEST(DamageNumber, BlueWhileShieldIsLeftYellowOnceItIsGone) {
    struct Case {
        float damage;
        const char* shown;
        Color colour;
    };
    const Case cases[] = {{25, "25", Impact::kHealthColor}, {15, "15", Impact::kShieldColor}};
    for (const Case& c : cases) {
        Range r;
        Player& bot = *r.bots[0];
        bot.vitals().SetShield(20.0f);
        r.Fire(r.human, bot.transform().position() + Vector3{0, 1, -10}, kForward, c.damage);
        r.Wait(0.3f);
        ASSERT_EQ(Range::Active(r.pool->TheBloodImpacts), 1) << c.damage;
        Impact& i = *r.pool->TheBloodImpacts[0]->GetComponent<Impact>();
        EXPECT_EQ(i.DamageText->text(), c.shown);
        EXPECT_EQ(i.DamageText->color, c.colour) << c.damage;
    }
}

TEST(DamageNumber, FacesTheCameraRisesShrinksAndGoesAfterASecond) {
    Range r;
    GameObject& cam = r.scene().CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({0, 10, -10});
    Impact& i = ShownImpact(r);
    i.transform().SetPosition({0, 0, 0});
    i.DamageShow(30, false);
    EXPECT_LT(Angle(i.TextHolder->forward(), glm::normalize(Vector3{0, -10, 10})), 0.1f);
    Transform& number = i.DamageText->transform();
    EXPECT_EQ(number.localScale(), Vector3{1.0f});
    r.Wait(0.5f);
    EXPECT_GT(number.localPosition().y, 2.0f);
    EXPECT_LT(number.localScale().x, 0.7f);
    EXPECT_TRUE(i.gameObject().activeSelf());
    r.Wait(0.55f);
    EXPECT_FALSE(i.gameObject().activeSelf());
    // Shown again: back at the holder, full size.
    i.ShowFor(0.3f);
    i.DamageShow(10, true);
    EXPECT_EQ(number.localPosition(), Vector3{0.0f});
    EXPECT_EQ(number.localScale(), Vector3{1.0f});
}

TEST(DamageNumber, TwoQuickHitsFloatTwoNumbers) {
    Range r;
    Player& bot = *r.bots[0];
    r.Fire(r.human, bot.transform().position() + Vector3{0, 1, -10}, kForward, 10);
    // Two frames are about 0.07 s, so the first impact is still reserved and the second hit takes
    // the next one. Each shows its own damage, not the sum of 22.
    r.Step(2);
    r.Fire(r.human, bot.transform().position() + Vector3{0, 1, -10}, kForward, 12);
    r.Wait(0.4f);
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 2);
    EXPECT_EQ(r.pool->TheBloodImpacts[0]->GetComponent<Impact>()->DamageText->text(), "10");
    EXPECT_EQ(r.pool->TheBloodImpacts[1]->GetComponent<Impact>()->DamageText->text(), "12");
}

TEST(DamageNumber, InFirstPersonViewTheImpactStaysUntilReused) {
    Range r;
    Set(r.t.prefs(), game::kFirstPersonView, 1);
    Player& bot = *r.bots[0];
    r.Fire(r.human, bot.transform().position() + Vector3{0, 1, -10}, kForward, 10);
    r.Wait(2.0f);
    EXPECT_FLOAT_EQ(bot.vitals().Health(), 90.0f);
    EXPECT_EQ(Range::Active(r.pool->TheBloodImpacts), 1) << "the hide routine could not start";
}

}  // namespace
}  // namespace weapontest
