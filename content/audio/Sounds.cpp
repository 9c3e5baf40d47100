/*
 * Maps each sound's name to the function that makes it and to a loop flag. Nothing is synthesised
 * here: a caller takes an entry from the list, or looks one up by name, and calls its make with a
 * seed.
 */
#include "content/audio/Sounds.h"

#include "content/FindByName.h"

namespace content {

const std::vector<SoundDef>& Sounds() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Only thunder_loop is flagged as a loop; its generator joins its own ends and skips
    // the fades of Finish.
    static const std::vector<SoundDef> sounds = {
        {"gun_pistol", false, MakePistolShot},
        {"gun_rifle", false, MakeRifleShot},
        {"gun_smg", false, MakeSmgShot},
        {"gun_shotgun", false, MakeShotgunShot},
        {"gun_sniper", false, MakeSniperShot},
        {"gun_rocket", false, MakeRocketLaunch},
        {"empty_click", false, MakeEmptyClick},
        {"reload", false, MakeReload},
        {"explosion", false, MakeExplosion},
        {"impact_flesh", false, MakeImpactFlesh},
        {"impact_metal", false, MakeImpactMetal},
        {"impact_concrete", false, MakeImpactConcrete},
        {"impact_dirt", false, MakeImpactDirt},
        {"footstep", false, MakeFootstep},
        {"thud", false, MakeThud},
        {"coin", false, MakeCoin},
        {"popup", false, MakePopup},
        {"storm_warning", false, MakeStormWarning},
        {"thunder_loop", true, MakeThunderLoop},
        {"countdown_tick", false, MakeCountdownTick},
        {"mark", false, MakeMark},
        {"ui_click", false, MakeUiClick},
        {"purchase", false, MakePurchase},
        {"refusal", false, MakeRefusal},
        {"fanfare", false, MakeFanfare},
        {"lobby_fill", false, MakeLobbyFill},
    };
    return sounds;
}

const SoundDef* FindSound(const char* name) { return FindByName(Sounds(), name); }

}  // namespace content
