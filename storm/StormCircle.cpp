#include "storm/StormCircle.h"

#include <cstdio>

#include "platform/audio/AudioSource.h"
#include "platform/ui/Text.h"
#include "save/GameMode.h"
#include "storm/StormListener.h"

namespace game {

void StormCircle::Calculate() {
    if (Which >= phaseCount()) return;
    timestamp_ = WaitTime[Which];
    TargetCircle->SetLocalScale(FinalSizes[Which]);
    const Vector3 centre = MovingCircle->position();
    Radius = Distance(centre, EndTarget->position());
    // Before the first phase the target's rim is measured from the moving circle's centre.
    RadiusTarget = Distance(centre, EndTargetCircle->position());
    StartScale_ = MovingCircle->localScale();
    StartPos_ = centre;
    TheTime_ = MoveTime[Which];
    ti_ = 0.0f;
}

void StormCircle::Start() {
    if (GameObject* controller = scene().FindWithTag("GameController"))
        Listener = dynamic_cast<Behaviour*>(controller->GetComponent<StormListener>());
    if (Which < phaseCount()) timestamp_ = WaitTime[Which];
    // The long modes stretch the storm; the first wait was read above, so it keeps its length.
    if (RulesOf(StoredGameMode(Prefs())).slowStorm) {
        for (float& t : MoveTime) t *= 5.0f;
        for (float& t : WaitTime) t *= 5.0f;
        for (float& s : Speeds) s /= 5.0f;
    }
    if (Which < phaseCount()) TheTime_ = MoveTime[Which];
}

void StormCircle::BeginPhase() {
    ++Which;
    const Vector2 offset = Random().insideUnitCircle() * (Radius / 1.5f);
    const Vector3 old = TargetCircle->position();
    TargetCircle->SetPosition({old.x + offset.x, 0.0f, old.z + offset.y});
    timestamp_ = WaitTime[Which];
    TargetCircle->SetLocalScale(FinalSizes[Which]);
    TheTime_ = MoveTime[Which];
    ti_ = 0.0f;
    StartScale_ = MovingCircle->localScale();
    StartPos_ = MovingCircle->position();
    const int reward = static_cast<size_t>(Which) < Reward.size() ? Reward[static_cast<size_t>(Which)] : 0;
    if (reward != 0)
        if (StormListener* listener = dynamic_cast<StormListener*>(Listener.Get())) listener->PhaseSurvived(reward);
}

void StormCircle::ShowCountdown(eng::Text* text, float seconds) {
    if (!text) return;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%d s", RoundToEven(seconds));
    countdown_.assign(buffer);  // short enough never to leave the string's own buffer
    text->SetText(countdown_);
}

void StormCircle::ManualUpdate() {
    if (SameVector(MovingCircle->localScale(), TargetCircle->localScale()) && Which < phaseCount() - 1) BeginPhase();

    if (timestamp_ > 0.0f) {
        timestamp_ -= Time().deltaTime();
        if (StormWarnObj) StormWarnObj->SetActive(true);
        if (StormMoveObj) StormMoveObj->SetActive(false);
        ShowCountdown(StormWarnText.Get(), timestamp_);
        return;
    }

    if (StormWarnObj) StormWarnObj->SetActive(false);
    if (StormMoveObj && !StormMoveObj->activeSelf()) {
        if (StormWarnSound) StormWarnSound->Play();
    }
    if (StormMoveObj) StormMoveObj->SetActive(true);
    TheTime_ -= Time().deltaTime();
    ShowCountdown(StormMoveText.Get(), TheTime_);

    TargetCircle->SetLocalScale(FinalSizes[Which]);
    Radius = Distance(MovingCircle->position(), EndTarget->position());
    RadiusTarget = Distance(TargetCircle->position(), EndTargetCircle->position());
    ti_ += Time().deltaTime() / MoveTime[Which];
    const float t = Clamp01(ti_);
    MovingCircle->SetPosition(Lerp(StartPos_, TargetCircle->position(), t));
    MovingCircle->SetLocalScale(Lerp(StartScale_, TargetCircle->localScale(), t));
}

}  // namespace game
