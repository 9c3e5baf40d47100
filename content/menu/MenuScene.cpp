#include "content/menu/MenuScene.h"

#include <string>

#include "content/GameAssets.h"
#include "content/match/ModeTable.h"
#include "content/menu/MenuStage.h"
#include "content/menu/MenuTables.h"
#include "content/menu/SettingsPanel.h"
#include "content/models/ModelVisuals.h"
#include "content/ui/FrameRateReadout.h"
#include "content/ui/HudKit.h"
#include "frontend/ItemBtn.h"
#include "frontend/Menu.h"
#include "frontend/Settings.h"
#include "frontend/TabController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiObjects.h"
#include "save/GameMode.h"
#include "services/Connectivity.h"

namespace content {

using namespace ui;
using eng::TextAnchor;

namespace {

constexpr Color kCard{0.06f, 0.08f, 0.15f, 0.86f};
constexpr Color kBlueButton{0.26f, 0.5f, 0.95f, 1};
constexpr Color kSoft{1, 1, 1, 0.72f};
// Size of one shop entry. The template, the grid's cells and the shop's back panel all take it
// from here, so they stay in step; the picture and tags inside an entry have fixed sizes of their
// own.
constexpr eng::Vector2 kEntry{200, 250};
constexpr int kNameLimit = 16;

// What the menu's objects draw with for as long as the scene lives: the models' meshes and
// materials and the shop entry's template. It sits on the menu's canvas and goes with it.
class MenuContent : public eng::Behaviour {
public:
    ModelLibrary models;
    // The menu is given the address of this member, so it has to stay in place for as long as the
    // menu may make entries from it.
    eng::Template entry;
};

// The sprites the builders share, looked up once in BuildMenu and passed along by reference.
struct Art {
    Sprite button, coin, knob, shield;
};

// A shop entry: the picture, the price tag with a coin, the mark of the entry in use, and
// the button that previews it.
eng::Template EntryTemplate(const Art& art) {
    // The lambda holds the art by value: the original is a local of BuildMenu, while the template
    // is kept in MenuContent and can run after that function has returned.
    return eng::Template{"ItemBtn", [art](GameObject& root) {
                             root.AddComponent<eng::RectTransform>().sizeDelta = kEntry;
                             eng::Image& back = root.AddComponent<eng::Image>();
                             back.sprite = art.button;
                             eng::Button& button = root.AddComponent<eng::Button>();
                             // The entry on preview cannot be pressed again: it shows lit.
                             button.colors.normalColor = Color(0.42f, 0.48f, 0.62f, 1);
                             button.colors.pressedColor = Color(0.6f, 0.66f, 0.8f, 1);
                             button.colors.disabledColor = Color(1.0f, 0.86f, 0.45f, 1);
                             game::ItemBtn& entry = root.AddComponent<game::ItemBtn>();
                             // The captured component sits on the same object as the button, so
                             // each entry made from the template reports its own press and the two
                             // go away together.
                             button.onClick.AddListener([&entry] { entry.Pressed(); });
                             eng::Image& picture = Panel(root, "Picture", kTop, {180, 180}, {0, -10}, kInk);
                             // The picture, tag, coin and mark let the pointer through, so a press
                             // on them still reaches the button on the entry's root.
                             picture.raycastTarget = false;
                             entry.TheImg = picture;
                             eng::Image& tag = Panel(root, "PriceHolder", kBottom, {180, 48}, {0, 8}, kCard, art.button);
                             tag.raycastTarget = false;
                             Panel(tag.gameObject(), "Coin", kLeft, {36, 36}, {10, 0}, kInk, art.coin).raycastTarget = false;
                             entry.PriceText = Label(tag.gameObject(), "Price", "0", kRight, {120, 48}, {-12, 0}, 28, kAccent,
                                                     TextAnchor::MiddleRight);
                             entry.PriceHolder = tag.gameObject();
                             // Same place and size as the price tag and made after it, so it
                             // covers the price when it is switched on. It starts hidden.
                             eng::Image& mark = Panel(root, "Selected", kBottom, {180, 48}, {0, 8}, kHealthGreen, art.button);
                             mark.raycastTarget = false;
                             Label(mark.gameObject(), "Text", "IN USE", kCentre, {180, 48}, {0, 0}, 26, kInk);
                             mark.gameObject().SetActive(false);
                             entry.SelectedImg = mark.gameObject();
                         }};
}

// Gives TextButton the menu's shared button sprite; everything else is passed straight through.
eng::Button& BigButton(GameObject& parent, std::string name, const char* text, Vector2 anchor, Vector2 size,
                       Vector2 at, Color color, const Art& art) {
    return TextButton(parent, std::move(name), text, anchor, size, at, color, art.button);
}

GameObject& Title(GameObject& panel, const char* text) {
    return Label(panel, "Title", text, kTop, {800, 80}, {0, -34}, 56, kInk).gameObject();
}

void BuildTopBar(GameObject& ui, game::Menu& menu, const Art& art) {
    game::Menu* m = &menu;
    eng::Image& plate = Panel(ui, "NamePlate", kTopLeft, {560, 100}, {24, -24}, kCard, art.button);
    Label(plate.gameObject(), "Caption", "PLAYER", kTopLeft, {300, 30}, {24, -10}, 20, kSoft, TextAnchor::MiddleLeft);
    eng::Text& name = Label(plate.gameObject(), "Name", "", kBottomLeft, {380, 56}, {24, 8}, 38, kInk, TextAnchor::MiddleLeft);
    name.wrap = false;
    name.truncate = true;
    menu.NameText = name;
    BigButton(plate.gameObject(), "Edit", "EDIT", kRight, {130, 64}, {-16, 0}, kBlueButton, art)
        .onClick.AddListener([m] { m->OpenNameEditor(); });

    eng::Image& coins = Panel(ui, "Coins", kTopRight, {340, 100}, {-144, -24}, kCard, art.button);
    Panel(coins.gameObject(), "Coin", kLeft, {68, 68}, {18, 0}, kInk, art.coin).raycastTarget = false;
    menu.TotalMoneyText = Label(coins.gameObject(), "Balance", "0", kRight, {230, 100}, {-22, 0}, 48, kAccent,
                                TextAnchor::MiddleRight);
}

// Fills the main panel and records in the menu the objects it needs later. The buttons call the
// menu through a plain pointer, which holds because the menu component sits on the canvas above
// them.
void BuildMain(GameObject& ui, game::Menu& menu, const Art& art, bool handheld) {
    game::Menu* m = &menu;
    GameObject& main = Fill(ui, "MainUI");
    menu.MainUI = main;
    // The two shop buttons together are as wide as the buttons below them: 300 + 16 + 300 = 616.
    // That puts this one 48 + 300 + 16 = 364 from the right edge.
    eng::Button& characters = BigButton(main, "Characters", "CHARACTERS", kTopRight, {300, 110}, {-364, -160}, kBlueButton, art);
    characters.onClick.AddListener([m] { m->OpenCharacters(); });
    ButtonLabel(characters).fontSize = 36;
    eng::Button& pods = BigButton(main, "Pods", "PODS", kTopRight, {300, 110}, {-48, -160}, kBlueButton, art);
    pods.onClick.AddListener([m] { m->OpenPod(); });
    ButtonLabel(pods).fontSize = 36;

    eng::Button& mode = BigButton(main, "Mode", "", kBottomRight, {616, 150}, {-48, 290}, kCard, art);
    mode.onClick.AddListener([m] { m->OpenSelection(); });
    // The button's own label is empty and switched off; the caption and the mode's name made below
    // take its place, and the name is the text the menu gets hold of.
    ButtonLabel(mode).gameObject().SetActive(false);
    Label(mode.gameObject(), "Caption", "GAME MODE  >", kTop, {560, 40}, {0, -16}, 26, kSoft);
    menu.GameModeText = Label(mode.gameObject(), "ModeName", "", kBottom, {580, 80}, {0, 18}, 54, kAccent);

    eng::Button& play = BigButton(main, "Play", "PLAY", kBottomRight, {616, 200}, {-48, 64}, kAccent, art);
    play.onClick.AddListener([m] { m->PlayGame(); });
    ButtonLabel(play).color = Color(0.1f, 0.08f, 0.02f, 1);

    // Rating the game once gives a character for free.
    eng::Button& rate = BigButton(main, "Rate", "RATE THE GAME: FREE PILOT", kTopRight, {616, 90}, {-48, -300},
                                  kHealthGreen, art);
    ButtonLabel(rate).fontSize = 30;
    ButtonLabel(rate).color = Color(0.04f, 0.12f, 0.04f, 1);
    rate.onClick.AddListener([m] { m->RateGame(std::string(kStorePage)); });
    menu.RateObj = rate.gameObject();
    menu.RateCharacter = kRateCharacter;

    // A handheld gets no quit button. The turning stick's zone covers that corner there, 520 wide
    // from x = 40.
    if (!handheld)
        BigButton(main, "Quit", "QUIT", kBottomLeft, {200, 80}, {24, 24}, Color(0.35f, 0.38f, 0.48f, 1), art)
            .onClick.AddListener([m] { m->QuitGame(); });
}

// One shop: the title, the grid the entries are made in, the buy button and the way back.
GameObject& BuildShop(GameObject& ui, game::Menu& menu, const Art& art, const char* name, const char* title,
                      eng::Ref<eng::Transform>& span, eng::Ref<GameObject>& buy) {
    // The span and buy parameters refer to fields of the menu, so assigning them below is what
    // ties this shop to it. Each shop needs its own pair, or the second call would overwrite the
    // first.
    game::Menu* m = &menu;
    GameObject& shop = Fill(ui, name);
    Title(shop, title);
    // Room for four columns and two rows with the gaps between them and a margin of 24 on each
    // side: 4 * 200 + 3 * 16 + 48 = 896 wide and 2 * 250 + 16 + 48 = 564 high.
    eng::Image& back = Panel(shop, "Back", kRight, {4 * kEntry.x + 3 * 16 + 48, 2 * kEntry.y + 16 + 48}, {-24, 10},
                             kCard, art.button);
    GameObject& grid = Fill(back.gameObject(), "Entries", 24);
    eng::GridLayoutGroup& layout = grid.AddComponent<eng::GridLayoutGroup>();
    layout.cellSize = kEntry;
    layout.spacing = {16, 16};
    layout.constraint = eng::GridLayoutGroup::Constraint::FixedColumnCount;
    // Has to match the four columns counted in the back panel's width above.
    layout.constraintCount = 4;
    span = grid.transform();
    eng::Button& b = BigButton(shop, "Buy", "BUY", kBottomLeft, {360, 120}, {600, 96}, kAccent, art);
    ButtonLabel(b).color = Color(0.1f, 0.08f, 0.02f, 1);
    // Both shops call the same Buy without an argument, so which item is meant depends on the
    // menu's own state, not on the button.
    b.onClick.AddListener([m] { m->Buy(); });
    b.gameObject().SetActive(false);
    buy = b.gameObject();
    BigButton(shop, "BackButton", "BACK", kBottomRight, {300, 110}, {-48, 56}, Color(0.35f, 0.38f, 0.48f, 1), art)
        .onClick.AddListener([m] { m->OpenMain(); });
    return shop;
}

void BuildModes(GameObject& ui, game::Menu& menu, const Art& art) {
    game::Menu* m = &menu;
    GameObject& modes = Fill(ui, "GameModeUI");
    menu.GameModeUI = modes;
    Panel(modes, "Shade", kCentre, {0, 0}, {0, 0}, Color(0.02f, 0.03f, 0.08f, 0.55f))
        .gameObject()
        .GetComponent<eng::RectTransform>()
        ->Stretch();
    Title(modes, "GAME MODE");
    constexpr float kH = 84, kGap = 10;
    GameObject& list = Node(modes, "Modes", kLeft, {600, game::kGameModeCount * (kH + kGap)}, {48, -40});
    for (int i = 0; i < game::kGameModeCount; ++i) {
        eng::Button& b = BigButton(list, "Mode" + std::to_string(i), "", kTopLeft, {600, kH}, {0, -i * (kH + kGap)},
                                   kBlueButton, art);
        ButtonLabel(b).gameObject().SetActive(false);
        Label(b.gameObject(), "Name", kModeTable[static_cast<size_t>(i)].name, kTopLeft, {560, 44}, {24, -6}, 34, kInk,
              TextAnchor::MiddleLeft);
        Label(b.gameObject(), "Line", kModeTable[static_cast<size_t>(i)].line, kBottomLeft, {560, 32}, {24, 6}, 22, kSoft,
              TextAnchor::MiddleLeft, false);
        b.onClick.AddListener([m, i] { m->ChooseMode(i); });
    }

    // The card of the mode in play, beside the list.
    for (int i = 0; i < game::kGameModeCount; ++i) {
        eng::Image& card = Panel(modes, "Card" + std::to_string(i), kRight, {860, 620}, {-48, -40}, kCard, art.button);
        GameObject& c = card.gameObject();
        Label(c, "Caption", "PLAYING NOW", kTopLeft, {500, 36}, {40, -28}, 24, kSoft, TextAnchor::MiddleLeft);
        Label(c, "ModeName", kModeTable[static_cast<size_t>(i)].name, kTopLeft, {780, 80}, {40, -64}, 64, kAccent,
              TextAnchor::MiddleLeft);
        Label(c, "About", kModeTable[static_cast<size_t>(i)].text, kTopLeft, {780, 200}, {40, -160}, 32, kInk,
              TextAnchor::UpperLeft, false);
        if (game::RulesOf(kModeTable[static_cast<size_t>(i)].mode).ranked) {
            Label(c, "PointsCaption", "ARENA POINTS", kBottomLeft, {400, 36}, {40, 200}, 24, kSoft, TextAnchor::MiddleLeft);
            Label(c, "Points", "0", kBottomLeft, {300, 70}, {40, 130}, 60, kInk, TextAnchor::MiddleLeft);
            eng::Slider& bar = Bar(c, "Progress", kBottomLeft, {480, 34}, {40, 70}, kAccent, art.button);
            bar.SetRange(0.0f, kArenaBarFull);
            constexpr Color kTierColours[3] = {{0.72f, 0.45f, 0.2f, 1}, {0.75f, 0.78f, 0.85f, 1}, {1.0f, 0.8f, 0.2f, 1}};
            for (size_t t = 0; t < kArenaTiers.size(); ++t) {
                eng::Image& badge =
                    Panel(c, "Badge" + std::to_string(t), kBottomRight, {230, 230}, {-50, 70}, kTierColours[t], art.shield);
                Label(badge.gameObject(), "Tier", kArenaTiers[t], kCentre, {300, 60}, {0, 14}, 32, kInk);
                Label(badge.gameObject(), "Range", t == 0 ? "0 - 99" : t == 1 ? "100 - 199" : "200 +", kBottom,
                      {250, 40}, {0, -44}, 24, kInk);
                badge.gameObject().SetActive(false);
                menu.ArenaSoloAchieve.emplace_back(badge.gameObject());
            }
        }
        c.SetActive(false);
        menu.GameModesObjs.emplace_back(c);
    }
    BigButton(modes, "BackButton", "BACK", kBottomRight, {300, 110}, {-48, 40}, Color(0.35f, 0.38f, 0.48f, 1), art)
        .onClick.AddListener([m] { m->OpenMain(); });
}

// The dialog hangs from the canvas root and not from MenuUI, so it does not depend on that object
// being on. The field, the typed text and the continue button are handed to the menu, which checks
// and takes the name.
void BuildNameDialog(GameObject& root, game::Menu& menu, const Art& art) {
    game::Menu* m = &menu;
    GameObject& dialog = Fill(root, "NameInput");
    menu.NameInputObj = dialog;
    // Stretched over the whole screen and left open to the pointer, so presses beside the box stop
    // here and do not reach the menu behind.
    Panel(dialog, "Dim", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 0.6f)).gameObject().GetComponent<eng::RectTransform>()->Stretch();
    eng::Image& box = Panel(dialog, "Box", kCentre, {960, 440}, {0, 40}, Color(0.05f, 0.07f, 0.13f, 0.97f), art.button);
    GameObject& b = box.gameObject();
    Label(b, "Title", "CHOOSE YOUR NAME", kTop, {880, 80}, {0, -30}, 52, kAccent);
    Label(b, "Hint", "It is shown over your head and in the kill feed.", kTop, {880, 40}, {0, -104}, 26, kSoft,
          TextAnchor::MiddleCenter, false);
    eng::Image& fieldBack = Panel(b, "Field", kTop, {720, 96}, {0, -164}, Color(1, 1, 1, 0.95f), art.button);
    GameObject& area = Fill(fieldBack.gameObject(), "Area", 52);
    eng::Text& placeholder = Label(area, "Placeholder", "Your name...", kCentre, {684, 60}, {0, 0}, 40,
                                   Color(0.45f, 0.45f, 0.5f, 1), TextAnchor::MiddleLeft, false);
    // The placeholder and the typed text are both stretched over the same area, so the name starts
    // where the hint stood.
    placeholder.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    eng::Text& typed = Label(area, "Typed", "", kCentre, {684, 60}, {0, 0}, 40, Color(0.08f, 0.1f, 0.16f, 1),
                             TextAnchor::MiddleLeft);
    typed.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    typed.wrap = false;
    // The field sits on the back plate itself, so the whole white box belongs to it and not just
    // the text.
    eng::InputField& field = fieldBack.gameObject().AddComponent<eng::InputField>();
    field.textComponent = typed;
    field.placeholder = placeholder;
    field.characterLimit = kNameLimit;
    // Runs on every change of the text. The new value is ignored here because the menu is given
    // the field itself on the next line and can read it there.
    field.onValueChanged.AddListener([m](const std::string&) { m->CheckIfFit(); });
    menu.TheNameInputText = field;
    eng::Button& go = BigButton(b, "Continue", "CONTINUE", kBottom, {400, 100}, {0, 36}, kAccent, art);
    ButtonLabel(go).color = Color(0.1f, 0.08f, 0.02f, 1);
    go.onClick.AddListener([m] { m->InputName(); });
    menu.ContinueBtn = go.gameObject();
}

void BuildLoading(eng::Scene& scene, game::Menu& menu, const Art& art) {
    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "LoadingCanvas", 100);
    eng::Image& black = Panel(canvas.gameObject(), "BlackScreen", kCentre, {0, 0}, {0, 0}, Color(0, 0, 0, 1));
    black.gameObject().GetComponent<eng::RectTransform>()->Stretch();
    black.gameObject().SetActive(false);
    menu.BlackScreen = black.gameObject();
    GameObject& load = Fill(canvas.gameObject(), "Loading");
    Label(load, "Caption", "DROPPING IN", kCentre, {900, 90}, {0, 70}, 64, kInk);
    eng::Slider& bar = Bar(load, "Progress", kCentre, {900, 40}, {0, -20}, kAccent, art.button);
    menu.LoadSlider = bar;
    Label(load, "Hint", "Stay inside the storm's circle.", kCentre, {900, 50}, {0, -90}, 30, kSoft, TextAnchor::MiddleCenter,
          false);
    load.SetActive(false);
    menu.LoadingScreen = load;
}

}  // namespace

void BuildMenu(eng::Scene& scene) {
    eng::Engine& engine = scene.engine();
    const GameAssets& assets = InstallGameAssets(engine);
    const bool handheld = engine.screen().deviceType == eng::DeviceType::Handheld;
    const Art art{assets.Icon("button"), assets.Icon("coin"), assets.Icon("knob_look"), assets.Icon("shield")};

    eng::Canvas& canvas = eng::CreateScreenCanvas(scene, "MenuCanvas");
    GameObject& root = canvas.gameObject();
    MenuContent& content = root.AddComponent<MenuContent>();
    const MenuStage stage = BuildMenuStage(scene, content.models);

    game::Menu& menu = root.AddComponent<game::Menu>();
    for (const ModeWords& m : kModeTable) menu.GameModeNames.emplace_back(m.name);
    menu.TheCam = stage.camera;
    menu.CharacterPos = stage.characterPose;
    menu.PodPos = stage.podPose;
    menu.TheModel = stage.characters;
    menu.ThePod = stage.pod;
    // A full push of the stick or the keys turns the preview round in three seconds.
    menu.RotSpeed = 120.0f;
    menu.Speed = 8.0f;
    content.entry = EntryTemplate(art);
    menu.ItemBtn = &content.entry;
    GameObject& checker = scene.CreateObject("Connectivity");
    menu.TheChecker = checker.AddComponent<game::Connectivity>();
    for (const char* clip : {"ui_click", "purchase", "refusal"}) {
        eng::AudioSource& s = root.AddComponent<eng::AudioSource>();
        s.clip = assets.Sound(clip);
        s.playOnAwake = false;
        menu.TheSound.emplace_back(s);
    }

    GameObject& ui = Fill(root, "MenuUI");
    menu.MenuUI = ui;
    // Turning the preview: the keys on a desktop, a stick under it on a phone. Under the panels,
    // so the game-mode panel's shade covers it there (nothing turns on that panel).
    if (handheld) {
        menu.TheJoystick = Stick(ui, "TurnStick", kBottomLeft, {520, 340}, {40, 0}, 200, art.knob, art.knob);
        Label(ui, "TurnHint", "DRAG TO TURN", kBottomLeft, {520, 40}, {40, 320}, 24, kSoft);
    } else {
        Label(ui, "TurnHint", "A / D  OR  ARROWS  TO TURN", kBottomLeft, {760, 36}, {260, 30}, 22, kSoft);
    }
    BuildMain(ui, menu, art, handheld);
    GameObject& characters = BuildShop(ui, menu, art, "CharacterUI", "CHARACTERS", menu.CharacterItemSpanPos, menu.BuyBtn);
    menu.CharacterUI = characters;
    GameObject& pods = BuildShop(ui, menu, art, "PodUI", "DROP PODS", menu.PodItemSpanPos, menu.BuyBtnPod);
    menu.PodUI = pods;
    BuildModes(ui, menu, art);
    BuildTopBar(ui, menu, art);

    BuildNameDialog(root, menu, art);
    game::Settings& settings = BuildSettingsPanel(root);
    // In developer mode the menu can hand out coins, for trying the shop.
    if (eng::Transform* section = settings.DeveloperSettings->transform().Find("Section")) {
        game::Menu* m = &menu;
        BigButton(section->gameObject(), "AddCoins", "+1,000 COINS", kRight, {260, 60}, {-16, -22}, kAccent, art)
            .onClick.AddListener([m] { m->AddMoreMoney(1000); });
    }
    AddFrameRateReadouts(root);
    // Whatever else is open, the name dialog that EDIT opens is drawn over all of it.
    game::TabController& tabs = root.AddComponent<game::TabController>();
    tabs.tabCount = root.transform().childCount() - 1;
    if (eng::Transform* edit = ui.transform().Find("NamePlate/Edit")) {
        game::TabController* t = &tabs;
        eng::GameObject* dialog = menu.NameInputObj.Get();
        edit->gameObject().GetComponent<eng::Button>()->onClick.AddListener([t, dialog] { t->SetTabFront(*dialog); });
    }
    GiveWorldLook(scene, stage.ground);
    BuildLoading(scene, menu, art);
}

void RegisterMenuScene(eng::Engine& engine) {
    // The lambda captures nothing; all that BuildMenu needs comes from the scene it is given, so
    // building it again starts from nothing left over here.
    engine.scenes().Register(0, "menu", std::function<void(eng::Scene&)>([](eng::Scene& s) { BuildMenu(s); }));
}

}  // namespace content
