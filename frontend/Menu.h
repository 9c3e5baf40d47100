#pragma once
// The menu scene's one behaviour: the player's name, the game mode, the coin shop of
// characters and drop pods with their turning previews, the coin balance, and the start of a
// match behind a loading bar. Every choice it makes lives in the save store; the match reads
// it from there.
#include <string>
#include <vector>

#include "platform/core/Behaviours.h"
#include "platform/ui/Sprite.h"

namespace eng {
class AudioSource;
class InputField;
class Joystick;
class Slider;
class Text;
}  // namespace eng

namespace game {

class Connectivity;
class ItemBtn;
class LandPod;
class Models;

class Menu : public Behaviour {
public:
    std::vector<std::string> GameModeNames;
    Ref<eng::Text> GameModeText;
    Ref<GameObject> LoadingScreen;
    Ref<eng::Slider> LoadSlider;
    Ref<GameObject> MenuUI;
    Ref<GameObject> MainUI;
    Ref<GameObject> PodUI;
    Ref<GameObject> CharacterUI;
    Ref<GameObject> GameModeUI;
    Ref<Transform> PodPos;
    Ref<Transform> CharacterPos;
    Ref<Transform> TheCam;
    float Speed = 5.0f;
    Ref<Models> TheModel;
    float RotSpeed = 5.0f;
    // The shop entry's template; its root carries an ItemBtn.
    const Template* ItemBtn = nullptr;
    std::vector<Ref<GameObject>> TheCharacters;
    std::vector<eng::Sprite> CharSprites;
    std::vector<Ref<game::ItemBtn>> CreatedCharBtns;
    std::vector<int> CharPrices;
    Ref<Transform> CharacterItemSpanPos;
    int WhichChar = 0;
    Ref<LandPod> ThePod;
    std::vector<Ref<GameObject>> ThePods;
    std::vector<eng::Sprite> PodSprites;
    std::vector<Ref<game::ItemBtn>> CreatedPodBtns;
    std::vector<int> PodPrices;
    Ref<Transform> PodItemSpanPos;
    int WhichPod = 0;
    Ref<eng::Text> TotalMoneyText;
    Ref<GameObject> BuyBtn;
    Ref<GameObject> BuyBtnPod;
    Ref<GameObject> NameInputObj;
    Ref<eng::InputField> TheNameInputText;
    Ref<GameObject> ContinueBtn;
    Ref<eng::Text> NameText;
    bool TouchDevice = false;
    Ref<eng::Joystick> TheJoystick;
    Ref<Connectivity> TheChecker;
    std::vector<Ref<GameObject>> GameModesObjs;
    std::vector<Ref<GameObject>> ArenaSoloAchieve;
    // 0 the click, 1 the purchase, 2 the start and the refusal.
    std::vector<Ref<eng::AudioSource>> TheSound;
    Ref<GameObject> BlackScreen;
    // The rate-the-game button and the character it gives for free, once.
    int RateCharacter = 0;
    Ref<GameObject> RateObj;

    void Start() override;
    void Update() override;

    void PlaySound(int which);
    void OpenMain();
    void OpenSelection();
    void OpenPod();
    void OpenCharacters();
    // A mode button: stores the mode (by number) and shows its card.
    void ChooseMode(int Which);
    void RefreshChar(int Which);
    void RefreshPod(int Which);
    void Buy();
    void AddMoreMoney(int HowMuch);
    void OpenNameEditor();
    void CheckIfFit();
    void InputName();
    void PlayGame();
    void QuitGame();
    // Opens the store page and gives the player RateCharacter, owned and in use, for nothing;
    // the button is gone for good afterwards.
    void RateGame(const std::string& Url);
    // Escape (a phone's back button): a picture of the menu with its interface, at twice the
    // screen's size.
    Routine TakeScreenshot();

    // The balance the label shows while it eases toward the stored one.
    float shownBalance() const { return Temp; }

private:
    void TurnPreviews();
    void ShowBuyButton();
    void MoveCamera();
    // The stored name cut to the field's limit and cleared of malformed bytes (a damaged save
    // must not break the label).
    std::string ShownName() const;

    float timestamp = 0.0f;
    float Temp = 0.0f;
    bool loading_ = false;
};

}  // namespace game
