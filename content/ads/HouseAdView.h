#pragma once
// What the house-ad network draws while one of its ads is up: the poster of the show
// (HouseCreatives), over everything else and taking every pointer, with the ad's controls.
// An interstitial closes with the × in its corner (or its call to action). A rewarded video
// counts down along a bar at the foot of the poster with a SKIP button; once it has run, the
// reward is announced and the button closes it.
#include "platform/core/Behaviours.h"

namespace eng {
class Engine;
class HouseAdNetwork;
class Image;
class Text;
}  // namespace eng

namespace content {

class HouseAdScreen : public eng::Behaviour {
public:
    eng::HouseAdNetwork* network = nullptr;
    eng::Ref<eng::Text> Countdown;
    eng::Ref<eng::Image> Progress;
    eng::Ref<eng::GameObject> SkipButton;
    eng::Ref<eng::GameObject> CloseButton;
    eng::Ref<eng::GameObject> Earned;

    void Update() override;

private:
    int shownSeconds_ = -1;
};

// Gives the engine's house-ad network its presenter: the view above, built in the scene on
// screen. Nothing when the engine has no house network.
void InstallHouseAdView(eng::Engine& engine);

}  // namespace content
