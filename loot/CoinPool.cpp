#include "loot/CoinPool.h"

#include "loot/Coin.h"
#include "loot/CoinListener.h"
#include "weapons/DormantBuild.h"

namespace game {

void CoinPool::Start() {
    if (!TheCoin) return;
    Transform& holder = CoinHolder ? *CoinHolder : transform();
    TheCoins.assign(kCoins, nullptr);
    coins_.reserve(kCoins);
    for (Ref<GameObject>& slot : TheCoins) {
        GameObject& go = BuildDormant(TheCoin, holder);
        slot = go;
        Coin* coin = go.GetComponent<Coin>();
        if (coin) coin->Pool = this;
        coins_.emplace_back(coin);
    }
}

void CoinPool::ManualUpdate() {
    for (const Ref<Coin>& entry : coins_)
        if (Coin* c = entry.Get(); c && c->gameObject().activeSelf()) c->ManualUpdate();
}

GameObject* CoinPool::GetCoins(Transform* collector) {
    const float now = Time().time();
    for (const Ref<Coin>& entry : coins_) {
        Coin* c = entry.Get();
        if (!c || !(c->Timestamp < now)) continue;
        c->gameObject().SetActive(false);
        c->Timestamp = now + 60.0f;
        c->Collector = collector;
        return &c->gameObject();
    }
    for (const Ref<Coin>& entry : coins_) {
        Coin* c = entry.Get();
        if (!c || c->gameObject().activeSelf()) continue;
        // Off but not yet free (handed out this very instant, say): it keeps its reuse time. A
        // coin that nobody may collect would be lost, so one without a collector gets one.
        if (!c->Collector && collector) c->Collector = collector;
        return &c->gameObject();
    }
    return nullptr;
}

void CoinPool::Collected(int value, GameObject& collector) {
    if (CoinListener* listener = GetComponent<CoinListener>()) listener->CoinCollected(value, collector);
}

}  // namespace game
