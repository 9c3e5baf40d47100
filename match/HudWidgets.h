#pragma once
// What the match HUD is made of, as the scene authors it: the scene's builders make the
// widgets, fill one of these and hand it to MatchHud::Wire; from then on only the HUD touches
// them. Anything left empty is simply not shown.
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace eng {
class AudioSource;
class Button;
class Image;
class Slider;
class Text;
}  // namespace eng

namespace game {

struct HudWidgets {
    // The screens: in play, the lobby, the controls within the in-game screen, the layer only
    // a player still in sees, the spectating layer, the game-over screen and its victory panel.
    Ref<GameObject> inGame, lobby, controls, stillIn, spectating, gameOver, victory;
    // The defeat panel first, then the dimming behind it; the place the player came in.
    std::vector<Ref<GameObject>> defeat;
    Ref<eng::Text> placed;

    // The counters: combatants still in, the player's eliminations, the watched combatant's,
    // its name; the teams (allies and enemies, shown in team modes); the points of ranked solo
    // (the career's and the match's); the match's coins.
    Ref<eng::Text> aliveCount, eliminationCount, watchedEliminationCount, name;
    Ref<GameObject> teamCounters;
    Ref<eng::Text> allyCount, enemyCount;
    Ref<GameObject> pointsCounters;
    Ref<eng::Text> careerPoints, matchPoints;
    Ref<eng::Text> matchCoins;
    Ref<eng::Slider> shield, health;

    // The weapon bar, one entry a slot: its button, the weapon's icon, the drop button, the
    // ammunition count, the reload fill and the ammunition type's icon; the icons by ammo type
    // and the empty slot's picture.
    std::vector<Ref<eng::Button>> slotButtons;
    std::vector<Ref<eng::Image>> slotIcons;
    std::vector<Ref<GameObject>> dropButtons;
    std::vector<Ref<eng::Text>> ammoCounts;
    std::vector<Ref<eng::Image>> reloadFills;
    std::vector<Ref<eng::Image>> ammoIcons;
    std::vector<eng::Sprite> ammoTypeIcons;
    eng::Sprite emptySlot;

    // The touch widgets besides the sticks: the aim stick's knob with its look and shoot faces,
    // the firing light, the auto-aim warning and the arrow toward the enemy it aims at.
    Ref<eng::Image> aimKnob;
    eng::Sprite lookKnob, shootKnob;
    Ref<eng::Button> firingLight, autoAimWarning;
    Ref<Transform> enemyArrow;

    // The kill feed (its rows and how many are up at most) and the banners of the player's own
    // eliminations, with the templates of a row and a banner.
    Ref<Transform> feed, banners;
    int feedRowsShown = 6;
    const Template* feedRow = nullptr;
    const Template* banner = nullptr;
    // The plates over the followed combatant's allies: the template and their parent.
    const Template* plate = nullptr;
    Ref<Transform> plates;

    // The popups of coins and points, the points' reason, and the sound of a coin.
    Ref<GameObject> coinPopup, pointsPopup;
    Ref<eng::Text> pointsReason;
    Ref<eng::AudioSource> coinSound;

    // The beam over the winner, "YOU ARE IN THE STORM", the damage flash and the rain on the lens.
    Ref<GameObject> winnerMarker, inStorm, damageFlash, rain;
};

}  // namespace game
