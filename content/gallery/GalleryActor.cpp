/*
 * Drives one model's Animator from the scene's time. Update works out what the model should be
 * doing now and, for characters and pods, touches the Animator only when that changes. Characters
 * go through Enter, which resets a fallen body before its next act.
 */
#include "content/gallery/GalleryActor.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content {

using Act = GalleryActor::Act;

// Launch lasts to the end of the cycle. Turn 2 waits from 8.5 s and is launched at 10.8 s.
Act GalleryActor::ActAt(float t, int turn) {
    if (t < kWalkUntil) return Act::Walk;
    if (t < kRunUntil) return Act::Run;
    if (t < kDieUntil) return Act::Die;
    return t < LaunchStart(turn) ? Act::Wait : Act::Launch;
}

void GalleryActor::Start() { BackInLine(); }

// Nothing here sets IsDead or FlyDeath back to false, so standing up again relies on Rebind.
void GalleryActor::BackInLine() {
    transform().SetPositionAndRotation(place, eng::Euler(0, placeYaw, 0));
    if (eng::Animator* a = GetComponent<eng::Animator>()) {
        a->Rebind();
        a->applyRootMotion = false;
    }
}

void GalleryActor::Update() {
    eng::Animator* a = GetComponent<eng::Animator>();
    if (!a) return;
    const float now = Time().timeSinceLevelLoad();
    switch (part) {
        case Part::Zombie:
            a->SetFloat("V", 0.8f);
            return;
        case Part::Pod: {
            // Switched off and back to rest it stands shut; switched on it plays the opening.
            const bool open = std::fmod(now + 0.5f * turn, kPodCycle) >= kPodShut;
            // entered_ lets the first update through: podOpen_ starts as false, so a pod that
            // begins shut would otherwise never have its animator switched off.
            if (open != podOpen_ || !entered_) {
                entered_ = true;
                podOpen_ = open;
                if (!open) a->Rebind();
                a->SetEnabled(open);
            }
            return;
        }
        case Part::Character: {
            const Act next = ActAt(std::fmod(now, Cycle(characters)), turn);
            if (next != act_ || !entered_) Enter(next);
            return;
        }
    }
}

void GalleryActor::Enter(Act next) {
    eng::Animator* a = GetComponent<eng::Animator>();
    // Read before act_ is overwritten, since it asks about the act being left.
    const bool wasDown = act_ == Act::Die || act_ == Act::Launch;
    entered_ = true;
    act_ = next;
    // Covers getting up after Die and after Launch. A launch is left out because its own case
    // resets the body.
    if (wasDown && next != Act::Launch) BackInLine();
    switch (next) {
        case Act::Walk:
        case Act::Run:
            a->SetFloat("V", next == Act::Walk ? 1.1f : 4.0f);
            break;
        case Act::Die:
            a->SetFloat("V", 0.0f);
            a->SetBool("IsDead", true);
            break;
        case Act::Wait:
            a->SetFloat("V", 0.0f);
            break;
        case Act::Launch:
            // The shot flies along +X: the body is turned to its heading and thrown along it.
            BackInLine();
            // Must follow BackInLine, which would put the body back in its place and switch root
            // motion off again.
            transform().SetPositionAndRotation(place + eng::Vector3{0.0f, 0.0f, -kPadAhead}, eng::Euler(0, 90, 0));
            a->applyRootMotion = true;
            a->SetBool("FlyDeath", true);
            a->SetBool("IsDead", true);
            break;
    }
}

}  // namespace content
