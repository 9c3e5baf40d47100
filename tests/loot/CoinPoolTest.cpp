// The pool of coins: which coin it hands out, for whom, and for how long it keeps it.
#include <gtest/gtest.h>

#include <vector>

#include "loot/Coin.h"
#include "loot/CoinPool.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace eng;
using game::Coin;
using game::CoinPool;

struct CoinRoom {
    CoinRoom() {
        t.Load([this](Scene& s) {
            GameObject& controller = s.CreateObject("GameController");
            pool = &controller.AddComponent<CoinPool>();
            pool->TheCoin = Template{"Coin", [](GameObject& go) { go.AddComponent<Coin>(); }};
            for (const char* name : {"Alice", "Bea", "Cleo"}) takers.push_back(&s.CreateObject(name).transform());
        });
        t.Step();  // the pool builds before its first frame
    }
    Coin& coin(size_t i) { return *pool->TheCoins[i]->GetComponent<Coin>(); }
    // Hands out a coin for `who` and lays it down, as an elimination does.
    GameObject* Drop(Transform* who) {
        GameObject* go = pool->GetCoins(who);
        if (go) go->SetActive(true);
        return go;
    }

    testsupport::TestEngine t;
    CoinPool* pool = nullptr;
    std::vector<Transform*> takers;
};

TEST(CoinPool, BuildsTwentyCoinsSwitchedOffThatKnowTheirPool) {
    CoinRoom r;
    ASSERT_EQ(r.pool->TheCoins.size(), 20u);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_FALSE(r.pool->TheCoins[i]->activeSelf());
        EXPECT_EQ(r.pool->TheCoins[i]->transform().parent(), &r.pool->transform());
        EXPECT_EQ(r.coin(i).Pool.Get(), r.pool);
    }
}

TEST(CoinPool, HandsOutTheFirstFreeCoinThenTheFirstSwitchedOffThenNothing) {
    CoinRoom r;
    Transform* alice = r.takers[0];
    Transform* bea = r.takers[1];
    Transform* cleo = r.takers[2];

    GameObject* first = r.Drop(alice);
    ASSERT_EQ(first, r.pool->TheCoins[0].Get());
    EXPECT_EQ(r.coin(0).Collector.Get(), alice);
    const float reserved = r.coin(0).Timestamp;
    EXPECT_NEAR(reserved, r.t.time().time() + 60.0f, 1e-4f);

    // Handed out for nobody and never laid down: it stays reserved but off.
    ASSERT_EQ(r.pool->GetCoins(nullptr), r.pool->TheCoins[1].Get());
    for (size_t i = 2; i < 20; ++i) ASSERT_EQ(r.Drop(bea), r.pool->TheCoins[i].Get());

    // Nothing is free: the coin that is off comes back with its reuse time, and a collector
    // since it had none.
    const float second = r.coin(1).Timestamp;
    EXPECT_EQ(r.pool->GetCoins(cleo), r.pool->TheCoins[1].Get());
    EXPECT_EQ(r.coin(1).Timestamp, second);
    EXPECT_EQ(r.coin(1).Collector.Get(), cleo);
    // One that already has a collector keeps it.
    EXPECT_EQ(r.pool->GetCoins(alice), r.pool->TheCoins[1].Get());
    EXPECT_EQ(r.coin(1).Collector.Get(), cleo);
    r.coin(1).gameObject().SetActive(true);
    EXPECT_EQ(r.pool->GetCoins(alice), nullptr) << "every coin lies reserved";

    // A minute on, the first coin is free again however long it has lain: it is taken back.
    r.t.StepSeconds(60.1);
    EXPECT_EQ(r.pool->GetCoins(cleo), first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(r.coin(0).Collector.Get(), cleo);
    EXPECT_GT(r.coin(0).Timestamp, reserved + 59.0f);
}

}  // namespace
