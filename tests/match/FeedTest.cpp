// The kill feed, the banners of the player's own eliminations and the allies' plates, in a
// small match with the game's own templates.
#include <gtest/gtest.h>

#include <algorithm>

#include "save/SaveKeys.h"
#include "tests/match/FeedFixture.h"

namespace matchtest {
namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

Color Ink(const Ref<eng::Text>& t) { return t->color; }

TEST(KillFeed, AFallIsASuicideInBlackWithTheRowsOwnPicture) {
    FeedMatch m;
    m.LandEveryone();
    Player& bot = *m.Bots()[0];
    const eng::Sprite picture = m.assets().Icon("skull");
    bot.KilledBy = m.human;  // an earlier hit does not take the credit for a fall
    m.Put(bot, {5, -2, 5});
    m.Step();
    KillTab* row = FeedMatch::Newest(m.widgets.feed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->KillerText->text(), "Suicide");
    EXPECT_EQ(row->TheEliminatedText->text(), bot.name());
    EXPECT_EQ(Ink(row->KillerText), kBlack);
    EXPECT_EQ(Ink(row->TheEliminatedText), kBlack);
    EXPECT_EQ(row->TheWeaponShow->sprite, picture);
    EXPECT_EQ(row->TheWeaponShowBack->sprite, picture);
    EXPECT_EQ(m.human->Eliminated, 0);
}

// The storm's row carries team 0: blue while the player is followed in the modes where the
// player's team is 0.
TEST(KillFeed, LostInStormShowsTheStormIconAndIsBlueWhereThePlayersTeamIsZero) {
    const struct {
        int mode;
        bool blue;
    } cases[] = {{0, true}, {1, true}, {5, true}, {6, true}, {2, false}};
    for (const auto& c : cases) {
        MatchSetup setup;
        setup.mode = c.mode;
        setup.startSize = 30;
        setup.sizes = {30};
        setup.damage = {150};
        FeedMatch m(setup);
        m.LandEveryone();
        Player& bot = *m.Bots().back();
        m.Put(bot, {200, 0, 0});
        m.Step(70);
        ASSERT_TRUE(bot.IsDead) << c.mode;
        KillTab* row = FeedMatch::Newest(m.widgets.feed);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->KillerText->text(), "Lost in storm");
        EXPECT_EQ(row->TheWeaponShow->sprite, m.assets().Icon("storm"));
        EXPECT_EQ(Ink(row->KillerText) == kBlue, c.blue) << "mode " << c.mode;
    }
}

TEST(KillFeed, AKillShowsTheKillersWeaponOrTheIconOfItsAmmoTypeAndItsTeamInBlue) {
    FeedMatch m;
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    // No icon of its own: the rifle's, by ammo type.
    Match::Hit(*bots[0], m.human, 150, 1);
    KillTab* row = FeedMatch::Newest(m.widgets.feed);
    EXPECT_EQ(row->KillerText->text(), "Me");
    EXPECT_EQ(row->TheWeaponShow->sprite, m.assets().Icon("weapon_assault_rifle"));
    EXPECT_EQ(Ink(row->KillerText), kBlue);
    EXPECT_NE(Ink(row->TheEliminatedText), kGreen);
    // The weapon's own icon wins; a bot's kill keeps the template's colours.
    bots[2]->KillerWeaponImg = m.assets().Icon("weapon_smg");
    Match::Hit(*bots[2], bots[1], 150, 0);
    row = FeedMatch::Newest(m.widgets.feed);
    EXPECT_EQ(row->KillerText->text(), bots[1]->name());
    EXPECT_EQ(row->TheWeaponShow->sprite, m.assets().Icon("weapon_smg"));
    EXPECT_NE(Ink(row->KillerText), kBlue);
    // Newest last.
    EXPECT_EQ(FeedMatch::Live(m.widgets.feed), 2);
    EXPECT_EQ(m.widgets.feed->children().back()->gameObject().GetComponent<KillTab>(), row);
}

TEST(KillFeed, ThePlayersEliminationIsGreenAndTheFollowedKillerBlue) {
    FeedMatch m;
    m.LandEveryone();
    Player& killer = *m.Bots()[0];
    Match::Hit(*m.human, &killer, 150, 2);
    ASSERT_EQ(m.match->Followed(), &killer);  // the camera follows the one who did it
    KillTab* row = FeedMatch::Newest(m.widgets.feed);
    EXPECT_EQ(row->TheEliminatedText->text(), "Me");
    EXPECT_EQ(Ink(row->TheEliminatedText), kGreen);
    EXPECT_EQ(Ink(row->KillerText), kBlue);
}

// A player who never typed a name reads as "YOU" on the rows and banners, and is still the
// player the colours and the awards go by.
TEST(KillFeed, APlayerWithoutANameReadsAsYouAndKeepsThePlayersColoursAndAwards) {
    MatchSetup setup;
    setup.name = "";
    setup.mode = 1;  // a kill pays a point
    FeedMatch m(setup);
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    Match::Hit(*bots[0], m.human, 150, 1);
    KillTab* row = FeedMatch::Newest(m.widgets.feed);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->KillerText->text(), "YOU");
    EXPECT_EQ(row->TheEliminatedText->text(), bots[0]->name());
    EXPECT_EQ(Ink(row->KillerText), kBlue);
    KillTab* banner = FeedMatch::Newest(m.widgets.banners);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->KillerText->text(), "YOU");
    EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), 1);
    // A bot's kill names nobody "YOU"; the player's own fall is theirs, in green.
    Match::Hit(*bots[1], bots[2], 150, 0);
    row = FeedMatch::Newest(m.widgets.feed);
    EXPECT_EQ(row->KillerText->text(), bots[2]->name());
    EXPECT_EQ(row->TheEliminatedText->text(), bots[1]->name());
    Match::Hit(*m.human, bots[2], 150, 0);
    row = FeedMatch::Newest(m.widgets.feed);
    EXPECT_EQ(row->TheEliminatedText->text(), "YOU");
    EXPECT_EQ(Ink(row->TheEliminatedText), kGreen);
}

TEST(KillFeed, RowsAndBannersGoThreeSecondsAfterTheyCame) {
    FeedMatch m;
    m.LandEveryone();
    Player& bot = *m.Bots()[0];
    Match::Hit(bot, m.human, 150);
    EXPECT_EQ(FeedMatch::Live(m.widgets.feed), 1);
    KillTab* banner = FeedMatch::Newest(m.widgets.banners);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->KillerText->text(), "Me");
    EXPECT_EQ(banner->TheEliminatedText->text(), bot.name());
    m.Step(85);
    EXPECT_EQ(FeedMatch::Live(m.widgets.feed), 1);
    m.Step(10);
    EXPECT_EQ(m.widgets.feed->children().size(), 0u);
    EXPECT_EQ(m.widgets.banners->children().size(), 0u);
}

// A bot's kill gets a banner only when it is the followed bot's and the first-person view is on.
TEST(KillFeed, ABotsKillShowsABannerOnlyForTheFollowedBotInFirstPersonView) {
    for (int fpsView : {0, 1}) {
        FeedMatch m;
        Set(m.t.prefs(), game::kFirstPersonView, fpsView);
        m.LandEveryone();
        std::vector<Player*> bots = m.Bots();
        Match::Hit(*bots[0], bots[1], 150);  // the player is still followed
        EXPECT_EQ(FeedMatch::Live(m.widgets.banners), 0);
        Match::Hit(*m.human, bots[1], 150);  // now the camera follows bots[1]
        ASSERT_EQ(m.match->Followed(), bots[1]);
        Match::Hit(*bots[2], bots[1], 150);
        // The camera passes to the killer before the feed is told, so in first-person view the
        // player's own elimination has its banner too.
        EXPECT_EQ(FeedMatch::Live(m.widgets.banners), fpsView * 2) << "FPSView " << fpsView;
        EXPECT_EQ(FeedMatch::Live(m.widgets.feed), 3);
        EXPECT_EQ(Get(m.t.prefs(), game::kTotalPoints), 0);  // a bot's banner pays nobody
    }
}

// Squads: the player and bots 1 to 3 are team 3, bots 4 to 7 team 7.
struct Squads : FeedMatch {
    static MatchSetup Setup() {
        MatchSetup s;
        s.mode = 3;
        s.maxPlayers = 8;
        return s;
    }
    Squads() : FeedMatch(Setup()) { LandEveryone(); }
    std::vector<Player*> Team(int team) {
        std::vector<Player*> out;
        for (Player* b : Bots())
            if (b->Team == team) out.push_back(b);
        return out;
    }
    static std::string Label(const Ref<eng::Slider>& bar) {
        return bar->gameObject().GetComponentInChildren<eng::Text>()->text();
    }
};

TEST(AllyPlates, EveryAllyHasAPlateWithItsNameHealthAndShield) {
    Squads m;
    std::vector<Player*> allies = m.Team(3);
    ASSERT_EQ(allies.size(), 3u);
    EXPECT_EQ(m.parts.hud->Plates().size(), 3u);
    for (Player* a : allies) {
        PlayerStat* plate = m.parts.hud->PlateOver(*a);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->NameText->text(), a->name());
        EXPECT_EQ(Squads::Label(plate->HealthSlider), "100/100");
        EXPECT_EQ(Squads::Label(plate->ShieldSlider), "0/100");
        EXPECT_FALSE(plate->EnemyObj->activeSelf());
    }
    for (Player* e : m.Team(7)) EXPECT_FALSE(m.parts.hud->PlateOver(*e));
    // A hit and a drink show on the plate at once.
    Player& a = *allies[0];
    a.DrinkShield(30);
    Match::Hit(a, m.Team(7)[0], 42.5f);
    EXPECT_EQ(Squads::Label(m.parts.hud->PlateOver(a)->ShieldSlider), "0/100");
    EXPECT_EQ(Squads::Label(m.parts.hud->PlateOver(a)->HealthSlider), "88/100");  // 87.5 to the even 88
}

TEST(AllyPlates, APlateFollowsItsAllyAndIsHeldThirtyPixelsInsideTheEdge) {
    Squads m;
    Player& a = *m.Team(3)[0];
    a.StandStill = true;  // where it is put, for the plate to be checked against
    m.Put(a, {4, 0, 3});
    m.Step();
    const Vector3 seen = m.camera().WorldToScreenPoint(a.transform().position());
    Vector3 at = m.parts.hud->PlateOver(a)->transform().position();
    EXPECT_NEAR(at.x, seen.x, 0.01f);
    EXPECT_NEAR(at.y, seen.y, 0.01f);
    // Off the left edge: at the combatant's screen height, 30 pixels in, depth 0.
    m.Put(a, {-400, 0, 3});
    m.Step();
    const Vector3 off = m.camera().WorldToScreenPoint(a.transform().position());
    ASSERT_LT(off.x, 0.0f);
    at = m.parts.hud->PlateOver(a)->transform().position();
    EXPECT_FLOAT_EQ(at.x, 30.0f);
    EXPECT_NEAR(at.y, off.y, 0.01f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
}

TEST(AllyPlates, PlatesAreRebuiltAtEachEliminationAndMarkAnotherTeamWhenItIsFollowed) {
    Squads m;
    std::vector<Player*> allies = m.Team(3);
    Player& enemy = *m.Team(7)[0];
    // The plates made at the start are handed out again: a rebuild makes none.
    std::vector<PlayerStat*> made;
    for (const auto* list : {&m.parts.hud->Plates(), &m.parts.hud->SparePlatesKept()})
        for (const Ref<PlayerStat>& plate : *list) made.push_back(plate.Get());
    auto known = [&](const Ref<PlayerStat>& plate) { return std::count(made.begin(), made.end(), plate.Get()) == 1; };
    Match::Hit(*allies[0], &enemy, 150);
    m.Step();  // the old plates go at the end of the frame
    EXPECT_EQ(m.parts.hud->Plates().size(), 2u);
    EXPECT_FALSE(m.parts.hud->PlateOver(*allies[0]));
    for (const Ref<PlayerStat>& plate : m.parts.hud->Plates()) EXPECT_TRUE(known(plate));
    // The whole team falls: the camera follows the killer, whose allies' plates carry the mark.
    Match::Hit(*allies[1], &enemy, 150);
    Match::Hit(*allies[2], &enemy, 150);
    Match::Hit(*m.human, &enemy, 150);
    m.Step();
    ASSERT_EQ(m.match->Followed(), &enemy);
    ASSERT_EQ(m.parts.hud->Plates().size(), 3u);
    for (Player* e : m.Team(7)) {
        if (e == &enemy) continue;
        PlayerStat* plate = m.parts.hud->PlateOver(*e);
        ASSERT_TRUE(plate);
        EXPECT_TRUE(known(plate));
        EXPECT_TRUE(plate->gameObject().activeSelf());
        EXPECT_TRUE(plate->EnemyObj->activeSelf());
    }
}

}  // namespace
}  // namespace matchtest
