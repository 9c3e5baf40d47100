#include "content/match/ShotButton.h"

#include "content/GameAssets.h"
#include "content/ui/HudKit.h"
#include "match/MatchScreenshots.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace ui;

void BuildShotButton(game::MatchScreenshots& screenshots, GameObject& hud, GameObject& inGame) {
    eng::Transform* settings = hud.transform().Find("SettingsButton");
    const eng::RectTransform* at = settings ? settings->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    if (!at) return;
    // Right under the settings button, in the same column; upright, where the storm panel comes
    // under the settings button, under the map's right end instead, clear of the kill feed.
    const Vector2 size = at->sizeDelta;
    Vector2 place = at->anchoredPosition() - Vector2{0, size.y + 12};
    const eng::Screen& screen = screenshots.engine().screen();
    eng::Transform* map = inGame.transform().Find("Minimap");
    if (const auto* m = map ? map->gameObject().GetComponent<eng::RectTransform>() : nullptr; m && screen.height > screen.width)
        place = m->anchoredPosition() - Vector2{0, m->sizeDelta.y + 16};
    const GameAssets& assets = InstallGameAssets(screenshots.engine());
    eng::Button& shot = TextButton(inGame, "ShotButton", "", kTopRight, size, place, Color(0.26f, 0.5f, 0.95f, 1),
                                   assets.Icon("slot_empty"));
    // A camera: its body, the lens and the shutter button on top.
    GameObject& b = shot.gameObject();
    Panel(b, "Body", kCentre, {56, 38}, {0, -4}, kInk).raycastTarget = false;
    Panel(b, "Shutter", kCentre, {16, 8}, {-14, 18}, kInk).raycastTarget = false;
    Panel(b, "Lens", kCentre, {20, 20}, {0, -4}, Color(0.15f, 0.22f, 0.4f, 1)).raycastTarget = false;
    game::MatchScreenshots* shots = &screenshots;
    shot.onClick.AddListener([shots] { shots->CaptureScreenshot(); });
}

}  // namespace content
