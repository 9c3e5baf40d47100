#pragma once
// The small test match with what a player sees of eliminations and rewards, as the game
// authors it: the feed, banners, plates and popups on a screen canvas, the victory panel's
// effects, a pool of real coins, a pod for the human and a camera looking down on the origin.
#include <memory>

#include "content/GameAssets.h"
#include "content/loot/CoinTemplate.h"
#include "content/match/FeedTemplates.h"
#include "content/ui/HudKit.h"
#include "loot/Coin.h"
#include "match/KillTab.h"
#include "match/PlayerStat.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiObjects.h"
#include "presentation/LandPod.h"
#include "loot/CoinPool.h"
#include "tests/match/MatchFixture.h"

namespace matchtest {

class FeedMatch : public Match {
public:
    explicit FeedMatch(MatchSetup setup = {}) : Match(Dressed(std::move(setup))) {}

    const content::GameAssets& assets() { return content::InstallGameAssets(t.engine()); }
    CoinPool& pool() { return *match->GetComponent<CoinPool>(); }
    eng::Camera& camera() { return *eng::Camera::main(scene()); }

    // The newest row under a holder, or null.
    static KillTab* Newest(const Ref<Transform>& holder) {
        const auto& rows = holder->children();
        for (auto it = rows.rbegin(); it != rows.rend(); ++it)
            if (!(*it)->gameObject().destroying()) return (*it)->gameObject().GetComponent<KillTab>();
        return nullptr;
    }
    static int Live(const Ref<Transform>& holder) {
        int n = 0;
        for (Transform* c : holder->children()) n += c->gameObject().destroying() ? 0 : 1;
        return n;
    }
    static const std::string& PopupText(const Ref<GameObject>& popup) {
        return popup->GetComponentInChildren<eng::Text>(true)->text();
    }
    int LyingCoins() {
        int n = 0;
        for (const Ref<GameObject>& c : pool().TheCoins) n += c->activeSelf() ? 1 : 0;
        return n;
    }
    // Moves a combatant without its mover getting in the way.
    static void Put(Player& p, Vector3 at) {
        auto* mover = p.GetComponent<eng::CharacterController>();
        mover->SetEnabled(false);
        p.transform().SetPosition(at);
        mover->SetEnabled(true);
    }

private:
    static MatchSetup Dressed(MatchSetup setup) {
        auto more = setup.author;
        setup.author = [more](Scene& s, const MatchParts& parts, HudWidgets& hud) {
            GameObject& controller = parts.flow->gameObject();
            content::AddCoinPool(controller);
            eng::Canvas& canvas = eng::CreateScreenCanvas(s, "HUD");
            GameObject& ui = content::ui::Fill(canvas.gameObject(), "InGameUI");
            content::BuildFeedHud(ui, controller, hud);
            hud.matchPoints = content::ui::Label(ui, "Match", "", content::ui::kTop, {100, 40}, {0, 0}, 20);
            hud.careerPoints = content::ui::Label(ui, "Career", "", content::ui::kTop, {100, 40}, {0, 0}, 20);
            hud.matchCoins = content::ui::Label(ui, "Coins", "", content::ui::kTop, {100, 40}, {0, 0}, 20);
            GameObject& eye = s.CreateObject("MainCamera");
            eye.tag = "MainCamera";
            eye.transform().SetPositionAndRotation({0, 60, 0}, Euler(90, 0, 0));
            eye.AddComponent<eng::Camera>();
            Player& human = *parts.roster->Followed();
            GameObject& pod = s.CreateObject("Pod", &human.transform());
            pod.AddComponent<LandPod>();
            human.LandPod = pod;
            if (more) more(s, parts, hud);
        };
        return setup;
    }
};

}  // namespace matchtest
