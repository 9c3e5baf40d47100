// The match from set-up to game over, headless, with real physics under the combatants.
#include <gtest/gtest.h>

#include "platform/ui/Text.h"
#include "save/SaveKeys.h"
#include "tests/match/MatchFixture.h"

namespace matchtest {
namespace {

std::vector<int> Teams(const Match& m) {
    std::vector<int> out;
    for (const Ref<Player>& p : m.match->Roster()) out.push_back(p->Team);
    return out;
}

TEST(MatchSetup, ModesFormTheirTeams) {
    struct Case {
        int mode;
        std::vector<int> teams;  // human first, then bots 1..
        bool zombies;
    };
    const Case cases[] = {
        {0, {0, 2, 3, 4, 5, 6}, false},
        {7, {0, 2, 3, 4, 5, 6}, false},
        {2, {1, 1, 3, 3, 5, 5}, false},
        {3, {3, 3, 3, 3, 7, 7}, false},
        {5, {0, 2, 2, 2, 2, 2}, false},
        {6, {0, 2, 2, 2, 2, 2}, true},
    };
    for (const Case& c : cases) {
        MatchSetup setup;
        setup.mode = c.mode;
        setup.maxPlayers = 6;
        Match m(setup);
        m.Step();
        EXPECT_EQ(Teams(m), c.teams) << "mode " << c.mode;
        EXPECT_EQ(m.parts.roster->PlayerTeam(), c.teams[0]);
        for (Player* bot : m.Bots()) EXPECT_EQ(bot->IsZombie, c.zombies) << "mode " << c.mode;
    }
}

TEST(MatchSetup, ModesShowTheirCountersAndThePointsHud) {
    struct Case {
        int mode;
        bool tutorialDone;
        bool teamNo, points;
    };
    const Case cases[] = {
        {0, true, false, false}, {1, true, false, true}, {2, true, true, false}, {4, true, true, false},
        {6, true, true, false},  {7, true, false, false}, {3, false, false, false},  // the tutorial
    };
    for (const Case& c : cases) {
        MatchSetup setup;
        setup.mode = c.mode;
        setup.tutorialDone = c.tutorialDone;
        GameObject* teamNoObj = nullptr;
        GameObject* pointsObj = nullptr;
        eng::Text* careerText = nullptr;
        setup.author = [&](Scene& s, const MatchParts&, HudWidgets& hud) {
            Set(s.engine().prefs(), game::kTotalPoints, 12345);
            teamNoObj = &s.CreateObject("TeamNo");
            pointsObj = &s.CreateObject("Points");
            careerText = &pointsObj->AddComponent<eng::Text>();
            hud.teamCounters = teamNoObj;
            hud.pointsCounters = pointsObj;
            hud.careerPoints = careerText;
        };
        Match m(setup);
        GameObject& teamNo = *teamNoObj;
        GameObject& points = *pointsObj;
        eng::Text& career = *careerText;
        EXPECT_EQ(teamNo.activeSelf(), c.teamNo) << "mode " << c.mode;
        EXPECT_EQ(points.activeSelf(), c.points) << "mode " << c.mode;
        if (c.points) {
            EXPECT_EQ(career.text(), "12,345");
        }
        EXPECT_EQ(m.match->InTutorial(), !c.tutorialDone);
    }
}

TEST(MatchSetup, RankedSoloTurnsFastOnlyWhereTouchWasAlreadyOn) {
    for (bool androidBefore : {false, true}) {
        MatchSetup setup;
        setup.mode = 1;
        setup.author = [&](Scene&, const MatchParts& match, HudWidgets&) { match.controls->SetTouchControls(androidBefore); };
        Match m(setup);
        EXPECT_EQ(m.human->rotationSpeed, androidBefore ? 100 : 8);
        EXPECT_FALSE(m.match->TouchDevice());  // the device is a desktop: set-up turns it off after
    }
}

TEST(MatchSetup, TwentyPlayersInBigTeamsAndPairs) {
    {
        MatchSetup setup;
        setup.mode = 4;
        setup.maxPlayers = 20;
        Match m(setup);
        m.Step();
        std::vector<int> t = Teams(m);
        // Teams of fifteen, numbered by last slot: indices 0 to 14 are team 14, and the remaining
        // five, 15 to 19, belong to team 29, which is not full.
        EXPECT_EQ(std::count(t.begin(), t.end(), 14), 15);
        EXPECT_EQ(std::count(t.begin(), t.end(), 29), 5);
    }
    {
        MatchSetup setup;
        setup.mode = 2;
        setup.maxPlayers = 20;
        Match m(setup);
        m.Step();
        std::vector<int> t = Teams(m);
        // Twenty divides evenly into pairs, so the last two entries, indices 18 and 19, share team
        // 19.
        EXPECT_EQ(t.back(), 19);
        EXPECT_EQ(t[t.size() - 2], 19);
    }
}

TEST(MatchSetup, TutorialPlacesTwoNamedBotsAndStartsAtOnce) {
    MatchSetup setup;
    setup.tutorialDone = false;
    setup.maxPlayers = 20;  // the tutorial always has three
    Match m(setup);
    m.Step();
    EXPECT_TRUE(m.match->InTutorial());
    EXPECT_TRUE(m.match->MatchStarted());
    ASSERT_EQ(m.match->Roster().size(), 3u);
    std::vector<Player*> bots = m.Bots();
    EXPECT_EQ(bots[0]->name(), "Bot1");
    EXPECT_EQ(bots[1]->name(), "Bot2");
    EXPECT_EQ(bots[0]->Team, 2);
    EXPECT_EQ(bots[1]->Team, 3);
    EXPECT_NEAR(std::fabs(DeltaAngle(bots[0]->transform().eulerAngles().y, 180.0f)), 0.0f, 1e-3f);
}

TEST(MatchSetup, BotsAreNamedFromThePoolAndTheHumanFromTheStore) {
    Match m;
    m.Step();
    EXPECT_EQ(m.human->name(), "Me");
    for (Player* bot : m.Bots()) {
        const std::string& n = bot->name();
        // rfind with position 0 only matches at the start, so this is a prefix test. Both pool
        // names have four letters, so the length check below proves that something was added after
        // the name.
        EXPECT_TRUE(n.rfind("Gale", 0) == 0 || n.rfind("Rook", 0) == 0) << n;
        EXPECT_GT(n.size(), 4u);
    }
}

TEST(MatchSetup, AStoredNameLongerThanTheFieldIsCutBetweenCharacters) {
    MatchSetup setup;
    // Fifteen letters, then a two-byte one across the limit's edge, then 100 KB more.
    setup.name = std::string(15, 'n') + "\xC3\xAB" + std::string(100000, 'x');
    Match m(setup);
    m.Step();
    // Sixteen characters but seventeen bytes. A cut at sixteen bytes would leave the first half of
    // the two-byte letter and break the UTF-8.
    EXPECT_EQ(m.human->name(), std::string(15, 'n') + "\xC3\xAB");
}

TEST(MatchPlay, EveryoneFallsAtThirtyAndLands) {
    Match m;
    m.Step();
    const float y0 = m.human->transform().position().y;
    m.match->StartMatch();
    m.Step(30);
    EXPECT_NEAR(y0 - m.human->transform().position().y, 30.0f, 1.5f);
    m.LandEveryone();
    EXPECT_TRUE(m.AllLanded());
    EXPECT_NEAR(m.human->transform().position().y, 1.0f, 0.2f);  // a capsule of height 2 on y = 0
}

// A hit larger than the shield spills over: 80 against 50 empties the shield and takes the other
// 30 from health, leaving 70. Storm damage goes round the shield, so 10 leaves it at 50 and health
// at 90.
TEST(MatchDamage, ShieldTakesHitsBeforeHealth) {
    struct Case {
        float shield, hit;
        bool storm;
        float shieldAfter, healthAfter;
    };
    const Case cases[] = {
        {50, 30, false, 20, 100},
        {50, 80, false, 0, 70},
        {50, 10, true, 50, 90},
    };
    for (const Case& c : cases) {
        Match m;
        m.Step();
        m.human->Shield = c.shield;
        m.human->Damage(c.hit, c.storm);
        EXPECT_FLOAT_EQ(m.human->Shield, c.shieldAfter);
        EXPECT_FLOAT_EQ(m.human->Health, c.healthAfter);
    }
}

TEST(MatchDamage, TeamMatesAndHeavyHitsFromTheFallenAreRefused) {
    MatchSetup setup;
    setup.mode = 2;
    Match m(setup);
    m.Step();
    std::vector<Player*> bots = m.Bots();
    Player& mate = *bots[0];  // bot 1 is the human's partner in pairs
    ASSERT_EQ(mate.Team, m.human->Team);
    Match::Hit(*m.human, &mate, 40);
    EXPECT_FLOAT_EQ(m.human->Health, 100);
    // A refused hit must also lose its credit, because Hit writes KilledBy before calling Damage.
    EXPECT_FALSE(m.human->KilledBy);

    Player& enemy = *bots[1];
    // The flag is set directly, with no lethal hit. From a dead shooter the 60 is refused and the
    // 40 goes through, so the limit lies somewhere between them.
    enemy.IsDead = true;
    Match::Hit(*m.human, &enemy, 60);
    EXPECT_FLOAT_EQ(m.human->Health, 100);
    Match::Hit(*m.human, &enemy, 40);
    EXPECT_FLOAT_EQ(m.human->Health, 60);
}

TEST(MatchDamage, FallingOutOfTheWorldIsASuicide) {
    Match m;
    m.LandEveryone();
    Player& bot = *m.Bots()[0];
    bot.GetComponent<eng::CharacterController>()->SetEnabled(false);
    bot.transform().SetPosition({0, -1, 0});
    m.Step();
    EXPECT_TRUE(bot.IsDead);
    EXPECT_EQ(bot.KilledByAmmoType, game::kFallAmmoType);
    EXPECT_EQ(bot.KillerName, bot.name());
    EXPECT_EQ(m.match->Roster().size(), 3u);
}

TEST(MatchDamage, TheStormTicksOnlyOnceLandedAndEveryTwoSeconds) {
    MatchSetup setup;
    setup.startSize = 20.0f;  // a small circle: the bot put far out is outside
    setup.sizes = {20.0f};
    Match m(setup);
    m.Step();
    Player& bot = *m.Bots()[0];
    bot.transform().SetPosition({100, 100, 0});
    m.match->StartMatch();
    m.Step(30);
    EXPECT_FALSE(bot.Landed);
    EXPECT_FLOAT_EQ(bot.Health, 100);  // outside, but still dropping
    m.LandEveryone();
    m.Step();
    EXPECT_FLOAT_EQ(bot.Health, 95);  // outside since the start: the first tick comes on landing
    EXPECT_EQ(bot.KilledByAmmoType, game::kStormAmmoType);
    EXPECT_FALSE(bot.KillerName.has_value());
    m.Step(59);
    EXPECT_FLOAT_EQ(bot.Health, 95);
    m.Step(2);
    EXPECT_FLOAT_EQ(bot.Health, 90);
}

TEST(MatchDamage, AWeakHitKeepsItsCreditThroughStormTicksForAWhile) {
    MatchSetup setup;
    setup.startSize = 20.0f;
    setup.sizes = {20.0f};
    Match m(setup);
    m.Step();
    Player& bot = *m.Bots()[0];
    Player& shooter = *m.Bots()[1];
    bot.transform().SetPosition({100, 100, 0});
    m.LandEveryone();
    // Undoes the storm damage taken on landing.
    bot.Health = 100;
    // A hit leaves its credit for 4 seconds (the projectile writes the window).
    Match::Hit(bot, &shooter, 1, 2);
    // Four seconds are 120 frames. The first 61 include a tick inside the window; the 122 after
    // them reach 6.1 s, so a later tick falls outside it and takes over the credit.
    bot.StormTimestamp = m.t.time().time() + 4.0f;
    m.Step(61);  // a storm tick inside the window
    EXPECT_EQ(bot.KilledByAmmoType, 2);
    EXPECT_EQ(bot.KillerName, shooter.name());
    m.Step(61 * 2);  // past the window
    EXPECT_EQ(bot.KilledByAmmoType, game::kStormAmmoType);
    EXPECT_FALSE(bot.KillerName.has_value());
}

TEST(MatchFlow, ThePlacementIsWrittenOnceWhenTheHumanFalls) {
    Match m;  // solo, four combatants
    eng::Text* placed = &m.scene().CreateObject("Placed").AddComponent<eng::Text>();
    GameObject& fail = m.scene().CreateObject("Fail0");
    fail.SetActive(false);
    m.widgets.placed = placed;
    m.widgets.defeat = {fail};
    m.WireHud();
    m.LandEveryone();
    Player& killer = *m.Bots()[1];
    Match::Hit(*m.human, &killer, 100);
    EXPECT_TRUE(m.human->IsDead);
    EXPECT_EQ(m.match->Followed(), &killer);  // the camera follows the killer
    m.Step();
    EXPECT_EQ(placed->text(), "YOU PLACED #4");
    EXPECT_TRUE(fail.activeSelf());
    Match::Hit(*m.Bots()[0], &killer, 100);
    m.Step();
    EXPECT_EQ(placed->text(), "YOU PLACED #4");  // kept for the rest of the match
}

TEST(MatchFlow, InTeamsThePlacementCountsTheHumansTeamStillFighting) {
    MatchSetup setup;
    setup.mode = 2;  // pairs: human and bot 1, bots 2 and 3, bots 4 and 5
    setup.maxPlayers = 6;
    Match m(setup);
    eng::Text* placed = &m.scene().CreateObject("Placed").AddComponent<eng::Text>();
    GameObject& fail = m.scene().CreateObject("Fail0");
    fail.SetActive(false);
    GameObject& victory = m.scene().CreateObject("Victory");
    victory.SetActive(false);
    m.widgets.placed = placed;
    m.widgets.defeat = {fail};
    m.widgets.victory = victory;
    m.WireHud();
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    Match::Hit(*m.human, bots[1], 100);
    EXPECT_EQ(m.match->Followed(), bots[0]);  // the surviving partner is followed
    m.Step();
    EXPECT_EQ(placed->text(), "YOU PLACED #4");  // three teams left, the human's among them
    // The partner wins it for the team: victory, and the defeat panels go.
    for (int i = 1; i < 5; ++i) Match::Hit(*bots[i], bots[0], 100);
    m.Step();
    EXPECT_TRUE(m.match->Over());
    EXPECT_TRUE(victory.activeSelf());
    EXPECT_FALSE(fail.activeSelf());
}

TEST(MatchFlow, LastTeamStandingEndsTheMatchInSlowMotion) {
    Match m;
    GameObject& victory = m.scene().CreateObject("Victory");
    victory.SetActive(false);
    m.widgets.victory = victory;
    m.WireHud();
    m.LandEveryone();
    for (Player* bot : m.Bots()) Match::Hit(*bot, m.human, 100);
    EXPECT_EQ(m.human->Eliminated, 3);
    ::testing::internal::CaptureStdout();
    m.Step();
    const uint64_t over = m.t.time().frameCount();
    EXPECT_TRUE(m.match->Over());
    EXPECT_TRUE(victory.activeSelf());
    EXPECT_LT(m.t.time().timeScale, 0.4f);
    for (int i = 0; i < 90; ++i) m.Step();
    // Said once, with the winner and the frame, for scripts that run matches headless.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "Match over: winner team " + std::to_string(m.human->Team) + " (Me) at frame " + std::to_string(over) + "\n");
    EXPECT_FLOAT_EQ(m.t.time().timeScale, 1.0f);
    // Nobody takes damage once it is over.
    m.human->Damage(50, false);
    EXPECT_FLOAT_EQ(m.human->Health, 100);
}

TEST(MatchFlow, TheScreenIsKeptAwakeOnlyWhileTheMatchLasts) {
    Match m;
    m.Step();
    EXPECT_TRUE(m.t.engine().screen().neverSleep);
    m.t.Load();  // the next scene (the menu, say)
    EXPECT_FALSE(m.t.engine().screen().neverSleep);
}

TEST(MatchFlow, FirstPersonViewKeepsTheDefeatPanelsHiddenButWritesThePlacement) {
    Match m;
    Set(m.t.prefs(), game::kFirstPersonView, 1);
    eng::Text* placed = &m.scene().CreateObject("Placed").AddComponent<eng::Text>();
    GameObject& fail = m.scene().CreateObject("Fail0");
    fail.SetActive(false);
    m.widgets.placed = placed;
    m.widgets.defeat = {fail};
    m.WireHud();
    m.LandEveryone();
    Match::Hit(*m.human, m.Bots()[0], 100);
    m.Step();
    EXPECT_EQ(placed->text(), "YOU PLACED #4");
    EXPECT_FALSE(fail.activeSelf());
}

TEST(MatchFlow, ABotOfTheSameTeamIsFollowedFirst) {
    MatchSetup setup;
    setup.mode = 5;  // every bot on team 2
    Match m(setup);
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    Match::Hit(*m.human, bots[2], 100);
    EXPECT_EQ(m.match->Followed(), bots[2]);  // the human is alone on team 0: its killer
    bots[2]->KilledBy.Reset();
    bots[2]->Damage(100, true);  // the followed bot falls to the storm
    EXPECT_EQ(m.match->Followed(), bots[0]);  // the first team-2 bot left in the roster
}

TEST(MatchDamage, DrinksFillUpToAHundred) {
    Match m;
    m.Step();
    m.human->Shield = 80;
    m.human->DrinkShield(50);
    // 80 + 50 would be 130 and is held at 100; the health drink below stays under the limit and
    // adds its full 25.
    EXPECT_FLOAT_EQ(m.human->Shield, 100);
    m.human->Health = 30;
    m.human->DrinkHealth(25);
    EXPECT_FLOAT_EQ(m.human->Health, 55);
}

TEST(MatchFlow, AfterAStormDeathTheNearestIsFollowed) {
    Match m;
    m.LandEveryone();
    std::vector<Player*> bots = m.Bots();
    const Vector3 at = m.human->transform().position();
    bots[2]->GetComponent<eng::CharacterController>()->SetEnabled(false);
    bots[2]->transform().SetPosition(at + Vector3(3, 0, 0));
    m.human->KilledBy.Reset();
    m.human->KillerName.reset();
    m.human->Damage(100, true);
    EXPECT_EQ(m.match->Followed(), bots[2]);
}

}  // namespace
}  // namespace matchtest
