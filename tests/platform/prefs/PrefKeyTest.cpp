// The typed key over the store: what it reads while the store holds nothing for it, and that a
// read and a write go to the name and the type it was declared with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/prefs/PrefKey.h"

using eng::PrefKey;
using eng::PrefStore;

namespace {

constexpr PrefKey<int> kLives{"Lives", 3};
constexpr PrefKey<float> kGain{"Gain", 0.5f};
constexpr PrefKey<std::string> kMotto{"Motto"};

TEST(PrefKey, ReadsItsDefaultOnlyWhileTheStoreHoldsNothingOfItsType) {
    struct Case {
        const char* what;
        void (*fill)(PrefStore&);
        int lives;
        float gain;
    };
    const Case cases[] = {
        {"a fresh store", [](PrefStore&) {}, 3, 0.5f},
        {"stored values", [](PrefStore& s) { s.SetInt("Lives", 7), s.SetFloat("Gain", 0.25f); }, 7, 0.25f},
        {"stored zeros are values, not absences",
         [](PrefStore& s) { s.SetInt("Lives", 0), s.SetFloat("Gain", 0.0f); }, 0, 0.0f},
        {"the other type under the name", [](PrefStore& s) { s.SetFloat("Lives", 7.0f), s.SetInt("Gain", 1); }, 3,
         0.5f},
        {"a string under the name", [](PrefStore& s) { s.SetString("Lives", "7"), s.SetString("Gain", "1"); }, 3,
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<PrefStore> store = PrefStore::InMemory();
        c.fill(*store);
        EXPECT_EQ(Get(*store, kLives), c.lives);
        EXPECT_EQ(Get(*store, kGain), c.gain);
    }
}

TEST(PrefKey, WritesUnderItsNameAsItsType) {
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    Set(*store, kLives, 9);
    Set(*store, kGain, 0.75f);
    Set(*store, kMotto, "Onward");
    EXPECT_EQ(store->GetInt("Lives"), 9);
    EXPECT_EQ(store->GetFloat("Lives"), 0.0f) << "an int key writes an int";
    EXPECT_EQ(store->GetFloat("Gain"), 0.75f);
    EXPECT_EQ(store->GetInt("Gain"), 0);
    EXPECT_EQ(store->GetString("Motto"), "Onward");
    EXPECT_EQ(Get(*store, kMotto), "Onward");
    Set(*store, kMotto, "");
    EXPECT_EQ(Get(*store, kMotto), "");
    EXPECT_EQ(store->pendingCount(), 3u);
}

TEST(PrefKey, AKeyBuiltAtRunTimeIsTheKeyOfItsName) {
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    store->SetInt("Slot2", 5);
    const PrefKey<int, std::string> slot{"Slot" + std::to_string(2), -1};
    const PrefKey<int, std::string> other{"Slot" + std::to_string(3), -1};
    EXPECT_EQ(Get(*store, slot), 5);
    EXPECT_EQ(Get(*store, other), -1);
    Set(*store, other, 6);
    EXPECT_EQ(store->GetInt("Slot3"), 6);
}

}  // namespace
