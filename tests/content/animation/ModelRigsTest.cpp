// The authored looks and what the rig builders make of them: every humanoid bone in place,
// every part handed to the visuals hook on its bone, capes with their colliders, pods with
// their doors.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/models/PodRig.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Cloth.h"
#include "platform/animation/ClothCapsuleCollider.h"
#include "tests/content/animation/BodyFixture.h"
#include "tests/support/TestEngine.h"

using namespace eng;
using testsupport::TestEngine;

TEST(ModelLooks, ShopTablesHoldEnoughDistinctModelsWithRisingPrices) {
    const auto chars = content::CharacterLooks();
    ASSERT_GE(chars.size(), 8u);
    EXPECT_EQ(chars[0].price, 0);
    std::set<std::string> names;
    int caped = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        names.insert(chars[i].body.name);
        // A bool adds 0 or 1, so this counts the looks with a cape.
        caped += chars[i].cape;
        // The first entry has no predecessor, and i - 1 would wrap around for an unsigned 0.
        if (i > 0) {
            EXPECT_GT(chars[i].price, chars[i - 1].price) << i;
        }
    }
    // The set drops duplicates, so equal sizes mean that no two characters share a name.
    EXPECT_EQ(names.size(), chars.size());
    EXPECT_GT(caped, 0);
    // With at least one caped and one bare character, the rig test below meets both outcomes of
    // its cape checks.
    EXPECT_LT(caped, static_cast<int>(chars.size()));
    EXPECT_EQ(content::CharacterLook{}.Rot, (Vector3{0, 180, 0}));
    EXPECT_GE(content::ZombieLooks().size(), 3u);
    const auto pods = content::PodLooks();
    ASSERT_GE(pods.size(), 5u);
    EXPECT_EQ(pods[0].price, 0);
    // Unlike the characters, whose prices must rise, the pods after the free first one share a
    // single price.
    for (size_t i = 1; i < pods.size(); ++i) {
        EXPECT_EQ(pods[i].price, content::kPodPrice);
    }
}

// Each look gets its own engine and scene, so nothing carries over from one model to the next. The
// hooks count what the builder reports while it runs, and the totals are compared with the look
// afterwards.
TEST(ModelRigs, EveryCharacterHasItsBonesPartsAndCape) {
    for (size_t which = 0; which < content::CharacterLooks().size(); ++which) {
        const content::CharacterLook& look = content::CharacterLooks()[which];
        SCOPED_TRACE(look.body.name);
        TestEngine t;
        InstallAnimation(t.engine());
        GameObject* root = nullptr;
        Animator* animator = nullptr;
        int parts = 0, partsOnBones = 0, cloths = 0;
        t.Load([&](Scene& s) {
            root = &s.CreateObject("Model");
            content::RigVisuals v;
            v.part = [&](GameObject& part, const content::PartShape& shape) {
                ++parts;
                // A zero size on any axis makes the product zero and fails.
                EXPECT_GT(shape.size.x * shape.size.y * shape.size.z, 0.0f);
                // The parent is read inside the hook, so the builder must attach a part before
                // handing it over. A part parented later would be missing from partsOnBones.
                if (part.transform().parent() && part.transform().parent()->IsChildOf(root->transform())) ++partsOnBones;
            };
            v.cloth = [&](Cloth& cloth, Color) {
                ++cloths;
                EXPECT_EQ(cloth.capsuleColliders.size(), 3u);
                EXPECT_EQ(cloth.sphereColliders.size(), 1u);
            };
            animator = &content::BuildCharacterRig(*root, look, v);
        });
        // LastBone marks the end of the enum and is not itself looked up.
        for (int b = 0; b < static_cast<int>(HumanBodyBones::LastBone); ++b)
            EXPECT_NE(animator->GetBoneTransform(static_cast<HumanBodyBones>(b)), nullptr) << b;
        // Twenty parts are common to every character and each headgear entry adds one, so a look
        // with two entries expects 22.
        EXPECT_EQ(parts, 20 + static_cast<int>(look.body.headgear.size()));
        EXPECT_EQ(partsOnBones, parts);
        EXPECT_EQ(cloths, look.cape ? 1 : 0);
        // Searching the hierarchy shows that the cloth really hangs under the root, which the
        // hook's count alone would not.
        EXPECT_EQ(root->GetComponentInChildren<Cloth>() != nullptr, look.cape);
        // Standing at rest the ankles are where the skeleton says, scaled with the body.
        const float ankle = animator->GetBoneTransform(HumanBodyBones::LeftFoot)->position().y;
        // The root was left at its default place, so the ankle's world height is also its height
        // above the model's origin.
        EXPECT_NEAR(ankle, content::kAnkleHeight * look.body.height, 1e-4f);
    }
}

TEST(ModelRigs, PodsHaveTheirDoorsAndStartShut) {
    for (const content::PodLook& look : content::PodLooks()) {
        SCOPED_TRACE(look.name);
        TestEngine t;
        InstallAnimation(t.engine());
        GameObject* root = nullptr;
        Animator* animator = nullptr;
        t.Load([&](Scene& s) {
            root = &s.CreateObject("Pod");
            animator = &content::BuildPodRig(*root, look, {});
        });
        for (int i = 0; i < look.doors; ++i) EXPECT_NE(root->transform().Find("Door" + std::to_string(i)), nullptr);
        // Door names count from 0, so with four doors Door0 to Door3 exist and Door4 must not.
        EXPECT_EQ(root->transform().Find("Door" + std::to_string(look.doors)), nullptr);
        EXPECT_NE(root->transform().Find("Cap"), nullptr);
        // The builder leaves the animator off, and switching it on is what starts the doors
        // opening.
        EXPECT_FALSE(animator->enabled());
    }
}
