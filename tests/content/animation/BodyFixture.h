/*
 * Each builder creates a root object in the caller's scene, has the content rig builder fill it
 * without visuals hooks, and returns a Body. The Body borrows the root and animator, so it is
 * usable only while that scene keeps them, but holds its own copy of the look. Its readings query
 * the bones at the moment of the call, so step the engine first and read afterwards.
 */
#pragma once
// A headless character or zombie standing in a test scene, and readings of its pose in its
// own axes.
#include "content/animation/HumanoidSkeleton.h"
#include "content/models/CharacterLooks.h"
#include "content/models/HumanoidRig.h"
#include "content/models/ZombieLooks.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"

namespace bodyfixture {

struct Body {
    eng::GameObject* root = nullptr;
    eng::Animator* animator = nullptr;

    eng::Vector3 Local(eng::HumanBodyBones b) const {
        return root->transform().InverseTransformPoint(animator->GetBoneTransform(b)->position());
    }
    // A foot's height above where it stands at rest.
    float FootLift(eng::HumanBodyBones foot) const {
        // Taking off the root's height keeps a root that rises from counting as lift. The ankle's
        // rest height scales with the body, so a planted foot reads about 0 at any size.
        return animator->GetBoneTransform(foot)->position().y - root->transform().position().y -
               content::kAnkleHeight * look.height;
    }
    content::HumanoidLook look;
};

inline Body Character(eng::Scene& s, int which = 0, eng::Vector3 at = eng::Vector3{0.0f}, float yaw = 0.0f) {
    Body b;
    b.root = &s.CreateObject("Character");
    b.root->transform().SetPositionAndRotation(at, eng::Euler(0, yaw, 0));
    // The index is used as it comes, so it must lie within the table.
    const content::CharacterLook& look = content::CharacterLooks()[static_cast<size_t>(which)];
    b.animator = &content::BuildCharacterRig(*b.root, look, {});
    b.look = look.body;
    return b;
}

inline Body Zombie(eng::Scene& s, int which = 0) {
    Body b;
    b.root = &s.CreateObject("Zombie");
    const content::HumanoidLook& look = content::ZombieLooks()[static_cast<size_t>(which)];
    b.animator = &content::BuildZombieRig(*b.root, look, {});
    b.look = look;
    return b;
}

}  // namespace bodyfixture
