#include "match/KillTab.h"

#include "combatants/Player.h"
#include "match/Roster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "save/SaveKeys.h"

namespace game {

namespace {

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

void Recolour(const Ref<eng::Text>& text, Color c) {
    if (eng::Text* t = text.Get()) t->color = c;
}

// A player who never typed a name (a first run's tutorial) is named in the store by nothing;
// on their chip they read as themselves. Only what is shown changes: colours and awards go by
// the names as they are.
void Say(const Ref<eng::Text>& text, const std::string& name, const std::string& human) {
    if (eng::Text* t = text.Get()) t->SetText(name.empty() && human.empty() ? std::string_view("YOU") : name);
}

}  // namespace

void KillTab::Start() { scene().Destroy(gameObject(), 3.0f); }

void KillTab::ShowIcon(const eng::Sprite& icon) {
    if (eng::Image* back = TheWeaponShowBack.Get()) back->sprite = icon;
    if (eng::Image* front = TheWeaponShow.Get()) front->sprite = icon;
}

void KillTab::ShowDetails(const std::string& Killer, const std::string& Eliminated, int WhichWeapon,
                          const eng::Sprite& KillerWeaponIcon, int Team) {
    const std::string& human = Get(Prefs(), kPlayerName);
    Say(KillerText, Killer, human);
    Say(TheEliminatedText, Eliminated, human);

    if (WhichWeapon == kStormCause) {
        ShowIcon(Storm);
    } else if (WhichWeapon != kFallCause) {
        // A cause with no icon of its own (a drink, a bad index) keeps the row's picture.
        if (KillerWeaponIcon)
            ShowIcon(KillerWeaponIcon);
        else if (WhichWeapon >= 0 && static_cast<size_t>(WhichWeapon) < TheWeapons.size())
            ShowIcon(TheWeapons[static_cast<size_t>(WhichWeapon)]);
    }

    if (WhichWeapon != kStormCause && Killer == "Suicide") {
        Recolour(KillerText, kBlack);
        Recolour(TheEliminatedText, kBlack);
    }

    // Colours are relative to whoever the camera follows.
    GameObject* controller = scene().FindWithTag("GameController");
    const Roster* roster = controller ? controller->GetComponent<Roster>() : nullptr;
    Player* followed = roster ? roster->Followed() : nullptr;
    if (!followed) return;
    if (followed->IsNpc) {
        if (Eliminated == followed->name()) Recolour(TheEliminatedText, kBlue);
        if (Killer == followed->name() || Team == followed->Team) Recolour(KillerText, kBlue);
        if (Eliminated == human) Recolour(TheEliminatedText, kGreen);
    } else {
        if (Eliminated == human) Recolour(TheEliminatedText, kGreen);
        if (Team == followed->Team) Recolour(KillerText, kBlue);
    }
}

void KillTab::ShowPlayerDetails(const std::string& Killer, const std::string& Eliminated, int) {
    const std::string& human = Get(Prefs(), kPlayerName);
    Say(KillerText, Killer, human);
    Say(TheEliminatedText, Eliminated, human);
}

}  // namespace game
