#pragma once
// Every sound of the game, synthesised from a seed at start-up as 16-bit mono PCM at
// kSampleRate. The same name and seed always give the same samples.
#include <cstdint>
#include <vector>

#include "content/audio/SynthBuffer.h"

namespace content {

struct SoundDef {
    const char* name;
    bool loop;  // made to be played in a loop without a seam
    Pcm (*make)(uint64_t seed);
};

const std::vector<SoundDef>& Sounds();
// The entry with that name, or null.
const SoundDef* FindSound(const char* name);

// Generators, grouped by file.
Pcm MakePistolShot(uint64_t seed);
Pcm MakeRifleShot(uint64_t seed);
Pcm MakeSmgShot(uint64_t seed);
Pcm MakeShotgunShot(uint64_t seed);
Pcm MakeSniperShot(uint64_t seed);
Pcm MakeRocketLaunch(uint64_t seed);
Pcm MakeEmptyClick(uint64_t seed);
Pcm MakeReload(uint64_t seed);

Pcm MakeExplosion(uint64_t seed);
Pcm MakeImpactFlesh(uint64_t seed);
Pcm MakeImpactMetal(uint64_t seed);
Pcm MakeImpactConcrete(uint64_t seed);
Pcm MakeImpactDirt(uint64_t seed);
Pcm MakeFootstep(uint64_t seed);
Pcm MakeThud(uint64_t seed);
Pcm MakeThunderLoop(uint64_t seed);
Pcm MakeStormWarning(uint64_t seed);

Pcm MakeCoin(uint64_t seed);
Pcm MakePopup(uint64_t seed);
Pcm MakeCountdownTick(uint64_t seed);
Pcm MakeMark(uint64_t seed);
Pcm MakeUiClick(uint64_t seed);
Pcm MakePurchase(uint64_t seed);
Pcm MakeFanfare(uint64_t seed);
Pcm MakeRefusal(uint64_t seed);
Pcm MakeLobbyFill(uint64_t seed);

}  // namespace content
