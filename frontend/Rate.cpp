#include "frontend/Rate.h"

#include "platform/animation/Animator.h"
#include "platform/app/Application.h"
#include "save/SaveKeys.h"

namespace game {

void Rate::Start() { CloseRate(); }

void Rate::OpenRate() {
    // Every copy of the match's rating routine ends here; only the first one counts.
    if (passed) return;
    passed = true;
    if (Get(Prefs(), kRated) != 0) return;
    Show(RateObj, true);
    Show(RealTimeObj, true);
}

void Rate::CloseRate() {
    Show(RateObj, false);
    Show(RealTimeObj, false);
}

void Rate::RateYes(const std::string& TheUrl) {
    Set(Prefs(), kRated, 1);
    Show(RateObj, false);
    // A run without the application service (a bare test engine) has no page to open.
    if (eng::Application* app = engine().FindService<eng::Application>()) app->OpenURL(TheUrl);
}

void Rate::RateNo() { Show(RateObj, false); }

void Rate::PlayAnim() {
    if (eng::Animator* a = Animated.Get()) a->SetBool("Play", true);
}

void Rate::StopAnim() {
    if (eng::Animator* a = Animated.Get()) a->SetBool("Play", false);
}

}  // namespace game
