#include "frontend/Menu.h"

#include "frontend/ItemBtn.h"
#include "platform/core/GameObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "presentation/IKControl.h"
#include "presentation/LandPod.h"
#include "presentation/Model.h"
#include "presentation/Models.h"
#include "save/GameMode.h"
#include "save/SaveKeys.h"
#include "services/Connectivity.h"

namespace game {

namespace {

// Pod 0 is free; every other pod costs the same.
constexpr int kPodPrice = 2000;

// False whatever the index when the list is empty. Held still returns 0 for an empty list, so its
// callers ask InList again before they index.
bool InList(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count; }

// A stored index outside its list (an older or damaged save) shows the first entry.
int Held(int index, size_t count) { return InList(index, count) ? index : 0; }

void ShowOnly(const Ref<GameObject>& shown, std::initializer_list<const Ref<GameObject>*> panels) {
    for (const Ref<GameObject>* p : panels) Show(*p, false);
    Show(shown, true);
}

// The card's points label: the descendant named "Points". A card also carries the mode's name
// and its description, which must keep their own texts.
eng::Text* PointsLabel(const Transform& card) {
    // Searches depth first. A child named "Points" that has no text component does not end the
    // search: its own children are looked at next.
    for (const Transform* child : card.children()) {
        if (child->gameObject().name == "Points")
            if (eng::Text* t = child->gameObject().GetComponent<eng::Text>()) return t;
        if (eng::Text* t = PointsLabel(*child)) return t;
    }
    return nullptr;
}

void Interactable(const Ref<game::ItemBtn>& entry, bool on) {
    if (!entry) return;
    if (eng::Button* b = entry->GetComponent<eng::Button>()) b->SetInteractable(on);
}

}  // namespace

std::string Menu::ShownName() const {
    std::string clean;
    utf8::AppendClean(clean, Get(Prefs(), kPlayerName));
    const int limit = TheNameInputText ? TheNameInputText->characterLimit : 0;
    if (limit > 0) clean.resize(utf8::PrefixBytes(clean, static_cast<size_t>(limit)));
    return clean;
}

void Menu::Start() {
    Temp = static_cast<float>(Get(Prefs(), kTotalMoney));
    IsAndroid = engine().screen().deviceType != DeviceType::Desktop;

    const std::string name = ShownName();
    Show(NameInputObj, Get(Prefs(), kPlayerName).empty());
    if (NameText) NameText->SetText(name);
    // Editing starts from the name already chosen; the confirm button follows the field.
    if (TheNameInputText) TheNameInputText->SetTextWithoutNotify(name);
    CheckIfFit();

    if (TheModel) {
        TheCharacters = TheModel->CharModels;
        CharSprites = TheModel->TheSprites;
    }
    if (ThePod) {
        ThePods = ThePod->ThePods;
        PodSprites = ThePod->TheSprites;
    }

    auto create = [this](bool isChar, size_t count, const std::vector<eng::Sprite>& sprites, Transform* span,
                         std::vector<int>& prices, std::vector<Ref<game::ItemBtn>>& created) {
        for (size_t i = 0; i < count; ++i) {
            int price = 0;
            if (isChar) {
                if (const Model* m = TheCharacters[i] ? TheCharacters[i]->GetComponent<Model>() : nullptr) price = m->Price;
            } else {
                price = i == 0 ? 0 : kPodPrice;
            }
            prices.push_back(price);
            if (!ItemBtn || !span) continue;
            GameObject& go = scene().Instantiate(*ItemBtn, span->position(), Euler(0, 0, 0), span);
            go.transform().SetLocalScale({1, 1, 1});
            game::ItemBtn* entry = go.GetComponent<game::ItemBtn>();
            if (!entry) continue;
            entry->Price = price;
            entry->Which = static_cast<int>(i);
            entry->IsChar = isChar;
            if (entry->TheImg && i < sprites.size()) entry->TheImg->sprite = sprites[i];
            entry->Refresh();
            created.emplace_back(entry);
        }
    };
    create(true, TheCharacters.size(), CharSprites, CharacterItemSpanPos.Get(), CharPrices, CreatedCharBtns);
    RefreshChar(Get(Prefs(), kCharacterSelected));
    create(false, ThePods.size(), PodSprites, PodItemSpanPos.Get(), PodPrices, CreatedPodBtns);
    RefreshPod(Get(Prefs(), kPodSelected));

    OpenMain();
    ChooseMode(Get(Prefs(), kGameMode));
    if (Get(Prefs(), kFreeCharacterTaken) == 1) Show(RateObj, false);

    if (Get(Prefs(), kTutorial) == 0) {
        Show(BlackScreen, true);
        PlayGame();
    }
}

void Menu::PlaySound(int which) {
    // A sound asked for within half a second of the last accepted one is dropped, not queued.
    // Handlers call one another, as GameMode calls OpenMain and that calls RefreshChar, and this
    // makes such a chain give a single click.
    if (timestamp >= Time().time()) return;
    if (InList(which, TheSound.size()) && TheSound[which]) TheSound[which]->Play();
    timestamp = Time().time() + 0.5f;
}

void Menu::OpenMain() {
    PlaySound(0);
    ShowOnly(MainUI, {&GameModeUI, &PodUI, &CharacterUI});
    RefreshChar(Get(Prefs(), kCharacterSelected));
    RefreshPod(Get(Prefs(), kPodSelected));
}

void Menu::OpenSelection() {
    PlaySound(0);
    ShowOnly(GameModeUI, {&MainUI, &PodUI, &CharacterUI});
}

void Menu::OpenPod() {
    PlaySound(0);
    ShowOnly(PodUI, {&MainUI, &GameModeUI, &CharacterUI});
}

void Menu::OpenCharacters() {
    PlaySound(0);
    ShowOnly(CharacterUI, {&MainUI, &GameModeUI, &PodUI});
}

void Menu::ChooseMode(int Which) {
    PlaySound(0);
    // A mode outside the list (a damaged save) shows as solo and is not written back: the
    // stored value stays until the player picks a mode.
    const bool known = InList(Which, kGameModeCount);
    if (known) Set(Prefs(), kGameMode, Which);
    const int shown = known ? Which : 0;
    for (const Ref<GameObject>& card : GameModesObjs) Show(card, false);
    if (InList(shown, GameModesObjs.size()) && GameModesObjs[shown]) {
        GameObject& card = *GameModesObjs[shown];
        card.SetActive(true);
        const int points = Get(Prefs(), kTotalPoints);
        if (eng::Text* t = PointsLabel(card.transform())) t->SetText(FormatN0(static_cast<int64_t>(points)));
        if (eng::Slider* s = card.GetComponentInChildren<eng::Slider>(true)) s->SetValue(static_cast<float>(points));
    }
    if (RulesOf(StoredGameMode(Prefs())).ranked) {
        for (const Ref<GameObject>& badge : ArenaSoloAchieve) Show(badge, false);
        const int points = Get(Prefs(), kTotalPoints);
        const size_t tier = points <= 99 ? 0 : points >= 200 ? 2 : 1;
        if (tier < ArenaSoloAchieve.size()) Show(ArenaSoloAchieve[tier], true);
    }
    OpenMain();
}

// Changes the preview alone; the stored choice is written by ItemBtn::Pressed, Buy or RateGame.
// Everything is reset first and then the one entry shown. The selection mark is cleared here and
// comes back in ShowBuyButton if the entry is owned.
void Menu::RefreshChar(int Which) {
    PlaySound(0);
    const int shown = Held(Which, TheCharacters.size());
    for (size_t k = 0; k < CreatedCharBtns.size(); ++k) {
        Interactable(CreatedCharBtns[k], true);
        if (CreatedCharBtns[k]) Show(CreatedCharBtns[k]->SelectedImg, false);
        if (k < TheCharacters.size()) Show(TheCharacters[k], false);
    }
    // The entry on display cannot be pressed again until another one is picked.
    if (InList(shown, CreatedCharBtns.size())) Interactable(CreatedCharBtns[shown], false);
    if (InList(shown, TheCharacters.size())) Show(TheCharacters[shown], true);
    WhichChar = shown;
    if (!TheModel) return;
    TheModel->ActiveOne = shown;
    // Faces the stand the way this character's rig asks, which discards the turn the player gave
    // the previous one.
    if (InList(shown, TheCharacters.size()) && TheCharacters[shown])
        if (const IKControl* rig = TheCharacters[shown]->GetComponent<IKControl>())
            TheModel->transform().SetEulerAngles(rig->Rot);
}

// Works like RefreshChar but leaves the pod's rotation alone; TurnPreviews straightens it while
// the main page is open.
void Menu::RefreshPod(int Which) {
    PlaySound(0);
    const int shown = Held(Which, ThePods.size());
    for (size_t k = 0; k < CreatedPodBtns.size(); ++k) {
        Interactable(CreatedPodBtns[k], true);
        if (CreatedPodBtns[k]) Show(CreatedPodBtns[k]->SelectedImg, false);
        if (k < ThePods.size()) Show(ThePods[k], false);
    }
    if (InList(shown, CreatedPodBtns.size())) Interactable(CreatedPodBtns[shown], false);
    if (InList(shown, ThePods.size())) Show(ThePods[shown], true);
    WhichPod = shown;
}

void Menu::Buy() {
    const bool pod = Showing(PodUI);
    const std::vector<int>& prices = pod ? PodPrices : CharPrices;
    const int which = pod ? WhichPod : WhichChar;
    if (!InList(which, prices.size())) return;
    const int balance = Get(Prefs(), kTotalMoney);
    if (balance < prices[which]) {
        PlaySound(2);
        return;
    }
    Set(Prefs(), kTotalMoney, balance - prices[which]);
    Set(Prefs(), OwnershipKey(!pod, which), 1);
    Set(Prefs(), pod ? kPodSelected : kCharacterSelected, which);
    PlaySound(1);
}

void Menu::AddMoreMoney(int HowMuch) { Set(Prefs(), kTotalMoney, SaturatingAdd(Get(Prefs(), kTotalMoney), HowMuch)); }

void Menu::OpenNameEditor() {
    PlaySound(0);
    Show(NameInputObj, true);
}

// Without a field, or with an empty one, the name cannot be confirmed.
void Menu::CheckIfFit() { Show(ContinueBtn, TheNameInputText && !TheNameInputText->text().empty()); }

void Menu::InputName() {
    PlaySound(0);
    if (TheNameInputText) Set(Prefs(), kPlayerName, TheNameInputText->text());
    Show(NameInputObj, false);
    if (NameText) NameText->SetText(ShownName());
}

void Menu::PlayGame() {
    Show(BlackScreen, true);
    PlaySound(2);
    Show(MenuUI, false);
    // One load at a time: a second press while the match builds changes nothing.
    if (loading_ || !engine().scenes().Has(1)) return;
    // Nothing in this class clears the flag, so one menu object starts at most one load.
    loading_ = true;
    StartCoroutine(eng::LoadBehindBar(engine(), 1, LoadOj, LoadSlider));
}

void Menu::QuitGame() { engine().Quit(); }

void Menu::Update() {
    // A stored number outside the modes plays, and is named, as solo.
    const int mode = static_cast<int>(StoredGameMode(Prefs()));
    if (InList(mode, GameModeNames.size())) {
        if (GameModeText) GameModeText->SetText(GameModeNames[mode]);
        Set(Prefs(), kGameModeName, GameModeNames[mode]);
    }
    if (TheChecker) TheChecker->ManualUpdate();
    TurnPreviews();
    if (Input().GetKeyDown(KeyCode::Escape)) StartCoroutine(TakeScreenshot());

    const float dt = Time().deltaTime();
    Temp = Lerp(Temp, static_cast<float>(Get(Prefs(), kTotalMoney)), Clamp(dt * 10.0f, 0.0f, 1.0f));
    if (TotalMoneyText) TotalMoneyText->SetText(FormatN0(static_cast<double>(Temp)));

    ShowBuyButton();
    MoveCamera();
}

void Menu::TurnPreviews() {
    const float h = IsAndroid ? (TheJoystick ? TheJoystick->Horizontal() : 0.0f) : Input().GetAxis("Horizontal");
    // The minus sign turns the preview against the input axis, and the frame time keeps the speed
    // independent of the frame rate.
    const float turn = RotSpeed * -h * Time().deltaTime();
    auto spin = [turn](Transform& t) { t.Rotate({0.0f, turn, 0.0f}); };
    if (Showing(MainUI)) {
        if (TheModel) spin(TheModel->transform());
        if (ThePod) {
            // The main page turns just the character, while the pod swings back to zero rotation
            // at RotSpeed.
            Transform& pod = ThePod->transform();
            pod.SetEulerAngles(MoveTowards(pod.eulerAngles(), Vector3{0.0f}, RotSpeed * Time().deltaTime()));
        }
        return;
    }
    if (Showing(CharacterUI) && TheModel) spin(TheModel->transform());
    if (Showing(PodUI) && ThePod) spin(ThePod->transform());
}

void Menu::ShowBuyButton() {
    const bool pod = Showing(PodUI);
    const std::vector<Ref<game::ItemBtn>>& entries = pod ? CreatedPodBtns : CreatedCharBtns;
    const int which = pod ? WhichPod : WhichChar;
    const Ref<GameObject>& buy = pod ? BuyBtnPod : BuyBtn;
    const eng::PrefKey<int, std::string> owned = OwnershipKey(!pod, which);
    const Ref<game::ItemBtn>* entry = InList(which, entries.size()) ? &entries[which] : nullptr;
    if (Get(Prefs(), owned) != 1 && which != 0) {
        Show(buy, true);
        if (entry && *entry) Show((*entry)->SelectedImg, false);
    } else {
        Show(buy, false);
        if (entry && *entry) Show((*entry)->SelectedImg, true);
        if (which == 0) Set(Prefs(), owned, 1);
    }
}

void Menu::MoveCamera() {
    const Ref<Transform>& target = Showing(PodUI) ? PodPos : CharacterPos;
    if (!TheCam || !target) return;
    const float step = Speed * Time().deltaTime();
    TheCam->SetPosition(MoveTowards(TheCam->position(), target->position(), step));
    // The same step means two things. With Speed 5 and a frame of 0.02 seconds it is 0.1: the
    // position moves 0.1 units at a steady pace, while the rotation closes a tenth of what remains
    // and so slows towards the end. The clamp stops a long frame from turning past the target.
    TheCam->SetRotation(Lerp(TheCam->rotation(), target->rotation(), Clamp(step, 0.0f, 1.0f)));
}

}  // namespace game
