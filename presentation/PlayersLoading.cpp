#include "presentation/PlayersLoading.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "presentation/MCamera.h"
#include "save/SaveKeys.h"

namespace game {

void PlayersLoading::Start() {
    // Some players are already waiting when the lobby opens.
    Which_ = Random().Range(0, 15);
    if (ModeText) ModeText->SetText(Get(Prefs(), kGameModeName));
    if (Holder) Holder->gameObject().GetComponentsInChildren(TheImgs_);
    for (size_t i = static_cast<size_t>(Which_); i < TheImgs_.size(); ++i) TheImgs_[i]->color = UnFilledColor;
}

void PlayersLoading::Update() {
    if (timestamp_ >= Time().time()) return;
    // A lobby with fewer slots than the random start is already full.
    if (static_cast<size_t>(Which_) < TheImgs_.size()) TheImgs_[Which_]->color = Color(1, 1, 1, 1);
    ++Which_;
    if (FilledSound) FilledSound->Play();
    if (Which_ > static_cast<int>(TheImgs_.size()) - 1) {
        if (TheC) TheC->StartCount = true;
        gameObject().SetActive(false);
    }
    timestamp_ = Time().time() + Speed + Random().Range(0.01f, 1.0f);
}

}  // namespace game
