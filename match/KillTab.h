#pragma once
// One row of the kill feed, or one banner of an elimination the player scored. The match
// HUD makes a copy of the authored row for each elimination and fills it once; the row
// takes itself away three seconds after its first frame.
#include <string>
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace game {

class KillTab : public Behaviour {
public:
    Ref<eng::Text> KillerText;
    Ref<eng::Text> TheEliminatedText;
    // Icons by ammo type, for a kill whose weapon left no icon of its own.
    std::vector<eng::Sprite> TheWeapons;
    Ref<eng::Image> TheWeaponShowBack;
    Ref<eng::Image> TheWeaponShow;
    eng::Sprite Storm;

    // The elimination causes that are not ammo types.
    static constexpr int kStormCause = 100;
    static constexpr int kFallCause = 200;
    // The team a self-elimination reports: nobody's.
    static constexpr int kSelfTeam = 1000;

    void Start() override;

    void ShowDetails(const std::string& Killer, const std::string& Eliminated, int WhichWeapon,
                     const eng::Sprite& KillerWeaponIcon, int Team);
    // A banner shows the two names only.
    void ShowPlayerDetails(const std::string& Killer, const std::string& Eliminated, int WhichWeapon);

private:
    void ShowIcon(const eng::Sprite& icon);
};

}  // namespace game
