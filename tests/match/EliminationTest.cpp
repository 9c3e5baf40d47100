// An elimination is one event: each way of being eliminated raises exactly one, carrying who
// went, who is credited, with what and why, and every answer of the match to it (the roster,
// the feed, the coin, the points, spectating) has run by the time a later subscriber hears it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "combatants/Elimination.h"
#include "tests/match/FeedFixture.h"

namespace matchtest {
namespace {

// Every event the match raised, with what a subscriber after the match's own saw of it.
struct Heard {
    Elimination event;
    bool stillListed = false;
    int feedRows = 0;
    const Player* followed = nullptr;
};

class Watched : public FeedMatch {
public:
    explicit Watched(MatchSetup setup = {}) : FeedMatch(std::move(setup)) {
        match->Eliminations().Subscribe([this](const Elimination& e) {
            Heard h{e, false, Live(widgets.feed), match->Followed()};
            for (const Ref<Player>& p : match->Roster()) h.stillListed |= p == e.eliminated;
            heard.push_back(h);
        });
    }
    std::vector<Heard> heard;
};

MatchSetup RankedSolo() {
    MatchSetup s;
    s.mode = 1;  // the player's kills pay a point
    return s;
}

// One tick of it eliminates; everyone but the victim is well inside.
MatchSetup DeadlyStorm() {
    MatchSetup s = RankedSolo();
    s.damage = {150};
    return s;
}

enum class Credit { Human, OtherBot, Itself, Nobody };

struct Cause {
    const char* name;
    MatchSetup (*setup)();
    // Eliminates the victim; `other` is a second bot.
    std::function<void(Watched&, Player& victim, Player& other)> eliminate;
    EliminationCause cause;
    Credit by;
    // The name the credit carries (none for the storm), as the feed's row shows it, unless
    // the row says otherwise.
    std::optional<std::string> killerName;
    const char* feedKiller;
    int ammoType;
    // The icon the credit carries, or none.
    const char* icon;
    bool selfInflicted;
    // The human's answers: the coin where the victim fell, the banner with its point.
    bool coin;
    bool banner;
};

TEST(EliminationEvent, EachCauseRaisesOneEventWithItsCreditAndEveryAnswerOfTheMatchHasRun) {
    const Cause causes[] = {
        {"the human's shot", RankedSolo,
         [](Watched& m, Player& v, Player&) {
             FeedMatch::Put(v, m.human->transform().position() + Vector3(3, 0, 0));
             Match::Hit(v, m.human, 150, 1);
         },
         EliminationCause::Weapon, Credit::Human, "Me", "Me", 1, nullptr, false, true, true},
        {"a bot's shot", RankedSolo,
         [](Watched& m, Player& v, Player& o) {
             v.KillerWeaponImg = m.assets().Icon("weapon_smg");
             Match::Hit(v, &o, 150, 0);
         },
         EliminationCause::Weapon, Credit::OtherBot, std::nullopt, nullptr, 0, "weapon_smg", false, false, false},
        {"a barrel the human shot", RankedSolo,
         [](Watched& m, Player& v, Player&) {
             v.KilledBy = m.human;
             v.KilledByAmmoType = kAmmoRockets;
             v.KillerName = "Barrel";
             v.Damage(100, false);
         },
         EliminationCause::Explosion, Credit::Human, "Barrel", "Barrel", kAmmoRockets, nullptr, false, true, false},
        {"its own rocket", RankedSolo, [](Watched&, Player& v, Player&) { Match::Hit(v, &v, 150, kAmmoRockets); },
         EliminationCause::Weapon, Credit::Itself, std::nullopt, "Suicide", kAmmoRockets, nullptr, true, false, false},
        {"the storm", DeadlyStorm,
         [](Watched& m, Player& v, Player&) {
             FeedMatch::Put(v, {900, 0, 0});
             for (int i = 0; i < 90 && !v.IsDead; ++i) m.Step();
         },
         EliminationCause::Storm, Credit::Nobody, std::nullopt, "Lost in storm", kStormAmmoType, nullptr, false, false,
         false},
        {"a fall", RankedSolo,
         [](Watched& m, Player& v, Player&) {
             v.KilledBy = m.human;  // an earlier hit takes no credit for a fall
             FeedMatch::Put(v, {5, -2, 5});
             m.Step();
         },
         EliminationCause::Fall, Credit::Nobody, std::nullopt, "Suicide", kFallAmmoType, nullptr, true, false, false},
    };
    for (const Cause& c : causes) {
        SCOPED_TRACE(c.name);
        Watched m(c.setup());
        m.LandEveryone();
        m.Step();  // the landing fee is paid
        std::vector<Player*> bots = m.Bots();
        ASSERT_GE(bots.size(), 2u);
        Player& victim = *bots[0];
        Player& other = *bots[1];
        const int pointsBefore = m.t.prefs().GetInt("TotalPoints");
        c.eliminate(m, victim, other);
        ASSERT_TRUE(victim.IsDead);
        m.Step(3);  // nothing more comes of it
        ASSERT_EQ(m.heard.size(), 1u);
        const Heard& h = m.heard[0];
        const Elimination& e = h.event;

        EXPECT_EQ(e.eliminated, &victim);
        Player* const by[] = {m.human, &other, &victim, nullptr};
        EXPECT_EQ(e.by, by[static_cast<int>(c.by)]);
        EXPECT_EQ(e.cause, c.cause);
        EXPECT_EQ(e.ammoType, c.ammoType);
        EXPECT_EQ(e.selfInflicted, c.selfInflicted);
        const std::optional<std::string> name =
            c.killerName                                         ? c.killerName
            : c.by == Credit::OtherBot                           ? std::optional<std::string>(other.name())
            : c.selfInflicted                                    ? std::optional<std::string>(victim.name())
                                                                 : std::nullopt;
        EXPECT_EQ(e.killerName, name);
        EXPECT_EQ(e.weaponIcon, c.icon ? m.assets().Icon(c.icon) : eng::Sprite{});
        // The killer's count is the combatant's own; a self-elimination credits nobody.
        EXPECT_EQ(m.human->Eliminated + other.Eliminated + victim.Eliminated, e.by && !e.selfInflicted ? 1 : 0);

        // The match had answered by the time a later subscriber heard it: the roster let the
        // victim go and its row was up.
        EXPECT_FALSE(h.stillListed);
        EXPECT_EQ(h.feedRows, 1);
        EXPECT_EQ(h.followed, m.human);
        KillTab* row = FeedMatch::Newest(m.widgets.feed);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->TheEliminatedText->text(), victim.name());
        EXPECT_EQ(row->KillerText->text(), c.feedKiller ? std::string(c.feedKiller) : other.name());
        EXPECT_EQ(FeedMatch::Live(m.widgets.banners), c.banner ? 1 : 0);
        EXPECT_EQ(m.t.prefs().GetInt("TotalPoints") - pointsBefore, c.banner ? 1 : 0);
        EXPECT_EQ(m.LyingCoins(), c.coin ? 1 : 0);
        for (const Ref<GameObject>& coin : m.pool().TheCoins) {
            if (!coin->activeSelf()) continue;
            EXPECT_EQ(coin->transform().position(), e.place);
        }
    }
}

// The followed human is out: by the time a later subscriber hears it, the camera follows the
// killer.
TEST(EliminationEvent, TheHumansEliminationMovesTheCameraOnBeforeLaterSubscribersHearIt) {
    Watched m;
    m.LandEveryone();
    Player& killer = *m.Bots()[0];
    Match::Hit(*m.human, &killer, 150, 2);
    ASSERT_EQ(m.heard.size(), 1u);
    EXPECT_EQ(m.heard[0].event.eliminated, m.human);
    EXPECT_EQ(m.heard[0].followed, &killer);
    EXPECT_EQ(killer.Eliminated, 1);
}

// A subscriber that has gone hears nothing more, and the others still do.
TEST(EliminationEvent, AnUnsubscribedWatcherHearsNoMore) {
    Watched m;
    m.LandEveryone();
    int late = 0;
    const int id = m.match->Eliminations().Subscribe([&](const Elimination&) { ++late; });
    std::vector<Player*> bots = m.Bots();
    Match::Hit(*bots[0], bots[1], 150);
    m.match->Eliminations().Unsubscribe(id);
    Match::Hit(*bots[2], bots[1], 150);
    EXPECT_EQ(late, 1);
    EXPECT_EQ(m.heard.size(), 2u);
}

}  // namespace
}  // namespace matchtest
