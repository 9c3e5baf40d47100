// The game's keys against the saves players already have: a store written under the names and
// types older builds used reads the same through the typed keys, and what the typed keys write
// those builds read back.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/prefs/PrefStore.h"
#include "save/SaveKeys.h"
#include "tests/support/TempFolder.h"

using eng::PrefStore;

namespace {

struct IntRow {
    game::SaveKey<int> key;
    const char* storedAs;
};

// Every integer key, with the name older saves hold it under.
const IntRow kIntRows[] = {
    {game::kTotalMoney, "TotalMoney"},
    {game::kTotalPoints, "TotalPoints"},
    {game::kTutorial, "Tutorial"},
    {game::kGameMode, "GameMode"},
    {game::kCharacterSelected, "CharacterSelected"},
    {game::kPodSelected, "PodSelected"},
    {game::kSettingsStored, "Begin1"},
    {game::kQuality, "Quality"},
    {game::kFirstPersonView, "FPSView"},
    {game::kScreenshotOnElimination, "ScreenshotPic"},
    {game::kScreenshotWithoutInterface, "ScreenshotPicCanvas"},
    {game::kDeveloper, "Developer"},
    {game::kScreenshotNumber, "Screenshot"},
    {game::kRated, "Rate"},
    {game::kFreeCharacterTaken, "FreeRate"},
    {game::kInterstitialOwed, "OfflineAd"},
};

std::unique_ptr<PrefStore> Reopen(const testsupport::TempFolder& dir) {
    std::ostringstream messages;
    return PrefStore::Open(dir.path, messages);
}

TEST(SaveKeys, AnOlderSaveReadsTheSameThroughTheTypedKeys) {
    testsupport::TempFolder dir("save-keys");
    {
        // As the older call sites wrote them, by name.
        std::unique_ptr<PrefStore> old = Reopen(dir);
        int value = 100;
        for (const IntRow& row : kIntRows) old->SetInt(row.storedAs, ++value);
        old->SetFloat("AudioVolume", 0.3f);
        old->SetString("Name", "Marlowe");
        old->SetString("GameModeName", "SQUADS");
        old->SetInt("Character4", 1);
        old->SetInt("Pod2", 1);
        ASSERT_TRUE(old->Commit());
    }
    std::unique_ptr<PrefStore> store = Reopen(dir);
    ASSERT_TRUE(store->persistent());
    int value = 100;
    for (const IntRow& row : kIntRows) EXPECT_EQ(Get(*store, row.key), ++value) << row.storedAs;
    EXPECT_EQ(Get(*store, game::kAudioVolume), 0.3f);
    EXPECT_EQ(Get(*store, game::kPlayerName), "Marlowe");
    EXPECT_EQ(Get(*store, game::kGameModeName), "SQUADS");
    EXPECT_EQ(Get(*store, game::OwnershipKey(true, 4)), 1);
    EXPECT_EQ(Get(*store, game::OwnershipKey(false, 2)), 1);
    EXPECT_EQ(Get(*store, game::OwnershipKey(true, 2)), 0) << "owned is per entry";
    EXPECT_EQ(Get(*store, game::OwnershipKey(false, 4)), 0) << "and per shelf";
}

TEST(SaveKeys, WhatTheTypedKeysWriteReadsBackUnderTheOldNames) {
    testsupport::TempFolder dir("save-keys");
    {
        std::unique_ptr<PrefStore> store = Reopen(dir);
        int value = -50;
        for (const IntRow& row : kIntRows) Set(*store, row.key, --value);
        Set(*store, game::kAudioVolume, 0.8f);
        Set(*store, game::kPlayerName, "Wren");
        Set(*store, game::kGameModeName, "DUOS");
        Set(*store, game::OwnershipKey(true, 11), 1);
        ASSERT_TRUE(store->Commit());
    }
    std::unique_ptr<PrefStore> old = Reopen(dir);
    int value = -50;
    for (const IntRow& row : kIntRows) EXPECT_EQ(old->GetInt(row.storedAs), --value) << row.storedAs;
    EXPECT_EQ(old->GetFloat("AudioVolume"), 0.8f);
    EXPECT_EQ(old->GetString("Name"), "Wren");
    EXPECT_EQ(old->GetString("GameModeName"), "DUOS");
    EXPECT_EQ(old->GetInt("Character11"), 1);
}

}  // namespace
