#include "match/LootScatter.h"

#include <algorithm>
#include <cmath>

namespace game {

void LootScatter::SetWeapons(std::vector<const Template*> kinds, int count) {
    weapons_ = std::move(kinds);
    weaponCount_ = count;
}

void LootScatter::SetPickUps(std::vector<const Template*> kinds, int count) {
    pickUps_ = std::move(kinds);
    pickUpCount_ = count;
}

void LootScatter::Scatter(float radius) {
    Scene& s = scene();
    // The weapons are spread evenly over the disc, along a sunflower's spiral turned at random,
    // each nudged at random within its share of the disc: wherever a player lands a gun is a
    // short walk away, and no more of them are in view than at random.
    const float turn = Random().Range(0.0f, 6.2831853f);
    const float share = 1.0f / std::sqrt(static_cast<float>(std::max(weaponCount_, 1)));
    for (int i = 0; i < weaponCount_ && !weapons_.empty(); ++i) {
        const float r = std::sqrt((i + 0.5f) / weaponCount_), a = turn + i * 2.39996323f;
        const Vector2 u = Vector2{r * std::cos(a), r * std::sin(a)} + Random().insideUnitCircle() * (0.5f * share);
        const Template* t = weapons_[Random().Range(0, static_cast<int>(weapons_.size()))];
        s.Instantiate(*t, {u.x * radius, 50.0f, u.y * radius}, Quaternion{1, 0, 0, 0});
    }
    for (int i = 0; i < pickUpCount_ && !pickUps_.empty(); ++i) {
        const Vector2 u = Random().insideUnitCircle();
        const Template* t = pickUps_[Random().Range(0, static_cast<int>(pickUps_.size()))];
        s.Instantiate(*t, {u.x * radius, 50.0f, u.y * radius}, Quaternion{1, 0, 0, 0});
    }
}

}  // namespace game
