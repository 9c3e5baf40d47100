#pragma once
// Every key the game keeps in the save store (prefs.sqlite3), once each, with its type and what
// it reads as on a fresh save. The names and types are those older saves were written with:
// changing one loses what players have.
#include <string>

#include "platform/prefs/PrefKey.h"

namespace game {

template <typename T>
using SaveKey = eng::PrefKey<T>;

// The progress.
// The coins the player holds.
inline constexpr SaveKey<int> kTotalMoney{"TotalMoney", 0};
// The arena points of ranked solo, never below 0.
inline constexpr SaveKey<int> kTotalPoints{"TotalPoints", 0};
// 1 once the tutorial is done; at 0 the menu sends a new player to it.
inline constexpr SaveKey<int> kTutorial{"Tutorial", 0};
// The player's name, as typed; the name field shows 16 characters of it at most.
inline constexpr SaveKey<std::string> kPlayerName{"Name"};

// The choices in the menu.
// The mode the next match plays, by number (see GameMode.h).
inline constexpr SaveKey<int> kGameMode{"GameMode", 0};
// The on-screen name of the stored mode, written by the menu for the match's lobby to show.
inline constexpr SaveKey<std::string> kGameModeName{"GameModeName"};
// The character in use, by its index in the shop.
inline constexpr SaveKey<int> kCharacterSelected{"CharacterSelected", 0};
// The drop pod in use, by its index in the shop.
inline constexpr SaveKey<int> kPodSelected{"PodSelected", 0};

// Whether the player owns a shop entry (1 owned): "Character" or "Pod" and the entry's index.
inline eng::PrefKey<int, std::string> OwnershipKey(bool isCharacter, int which) {
    return {(isCharacter ? "Character" : "Pod") + std::to_string(which), 0};
}

// The settings panel.
// 1 once the panel's first start stored full volume and quality 2.
inline constexpr SaveKey<int> kSettingsStored{"Begin1", 0};
// The graphics quality level, 0 to 5.
inline constexpr SaveKey<int> kQuality{"Quality", 0};
// The master volume, 0 to 1.
inline constexpr SaveKey<float> kAudioVolume{"AudioVolume", 0.0f};
// Non-zero: the camera spectates in the first person once the followed player is out.
inline constexpr SaveKey<int> kFirstPersonView{"FPSView", 0};
// 1: a screenshot at each of the player's eliminations.
inline constexpr SaveKey<int> kScreenshotOnElimination{"ScreenshotPic", 0};
// Non-zero: the match's screenshots leave the interface out.
inline constexpr SaveKey<int> kScreenshotWithoutInterface{"ScreenshotPicCanvas", 0};
// Non-zero: developer mode (the frame-rate readouts, the free-coins button).
inline constexpr SaveKey<int> kDeveloper{"Developer", 0};

// The game's own bookkeeping.
// The number the next screenshot's file is named with.
inline constexpr SaveKey<int> kScreenshotNumber{"Screenshot", 0};
// 1 once the rating prompt was answered with yes: it does not open again.
inline constexpr SaveKey<int> kRated{"Rate", 0};
// 1 once the menu's rate button gave its free character: the button is gone for good.
inline constexpr SaveKey<int> kFreeCharacterTaken{"FreeRate", 0};
// 1 while an interstitial was asked for and none was ready (for three seconds); an ads
// controller that starts then shows one.
inline constexpr SaveKey<int> kInterstitialOwed{"OfflineAd", 0};

}  // namespace game
