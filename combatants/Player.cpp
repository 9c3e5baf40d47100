#include "combatants/Player.h"

#include "combatants/Arena.h"
#include "combatants/PlayerName.h"
#include "presentation/LandPod.h"
#include "presentation/Models.h"
#include "save/SaveKeys.h"
#include "storm/StormCircle.h"
#include "weapons/AmmoTypes.h"

namespace game {

namespace {

// The stored index of a character or pod, held to what exists: an index from an older save
// (or a damaged one) shows the first model instead of none.
int StoredIndex(int stored, size_t count) {
    // An empty list also gives 0, so the result is a real index only when count is above 0. With
    // 10 models, 9 stays 9 while 10 and -1 become 0.
    return stored >= 0 && static_cast<size_t>(stored) < count ? stored : 0;
}

}  // namespace

template <class Part>
Part& Player::AddPart(Ref<Part>& slot) {
    Part& part = gameObject().AddComponent<Part>();
    part.combatant_ = *this;
    slot = part;
    return part;
}

Player& Player::AddTo(GameObject& go) {
    Player& p = go.AddComponent<Player>();
    p.AddPart(p.vitals_);
    p.AddPart(p.slots_);
    p.AddPart(p.locomotion_);
    p.AddPart(p.reach_);
    return p;
}

Arena* Player::arena() const { return arena_.Get(); }
void Player::SetArena(Arena& arena) { arena_ = arena; }
Models* Player::models() const { return models_.Get(); }
void Player::SetModels(Models& models) { models_ = models; }

HumanControl& Player::AddHumanControl() { return AddPart(human_); }

BotBrain& Player::AddBrain() { return AddPart(brain_); }

void Player::Start() {
    Locomotion& body = *locomotion_;
    LandPod* pod = body.Pod() ? body.Pod()->GetComponent<LandPod>() : nullptr;
    if (IsBot()) {
        if (pod) pod->RandomPod();
        // A zombie shambles, whatever it looks like.
        if (BotBrain* b = brain(); b && zombie_) b->SetPace(0.3f);
        if (Models* looks = models_.Get()) {
            if (zombie_) {
                looks->GetZombsAnim(Random().Range(0, static_cast<int>(looks->ZombieModels.size())));
            } else {
                looks->GetAnim(Random().Range(0, static_cast<int>(looks->CharModels.size())));
            }
        }
        if (GameObject* controller = scene().FindWithTag("GameController")) arena_ = controller->GetComponent<Arena>();
        const Arena* arena = arena_.Get();
        if (arena && !arena->InTutorial() && !arena->BotNames().empty()) {
            const std::vector<std::string>& names = arena->BotNames();
            const std::string& base = names[Random().Range(0, static_cast<int>(names.size()))];
            gameObject().name = base + std::to_string(Random().Range(0, 10000));
        }
    } else {
        gameObject().name = StoredName(Prefs());
        if (Models* looks = models_.Get())
            looks->GetAnim(StoredIndex(Get(Prefs(), kCharacterSelected), looks->CharModels.size()));
        if (pod) pod->EnablePod();
    }
    body.Begin();
    if (Arena* arena = arena_.Get()) arena->Listener().Joined(*this);
}

void Player::ManualUpdate() {
    Arena& arena = *arena_;
    const Vector3 position = transform().position();
    arena.Listener().FrameBegun(*this);

    Vitals& vitals = *vitals_;
    Locomotion& body = *locomotion_;
    HumanControl* control = human_.Get();
    vitals.Endure(*arena.Storm());
    body.ShowOut(vitals.IsOut());

    if (vitals.IsOut() || !body.Landed()) {
        if (control) control->ShowAimLine(false);
        body.Fall(arena, vitals.IsOut());
        return;
    }
    if (control) control->ShowAimLine(slots_->ActiveSlot() != nullptr);
    body.Land(arena);

    if (BotBrain* b = brain_.Get()) {
        b->Drive(arena, position);
    } else if (control) {
        control->Drive(arena);
        control->AutoAimFrame(arena);
    }

    slots_->ReadyWeapon(Time().deltaTime());
    reach_->LookAround();
    reach_->Take();
}

void Player::Eliminate() {
    Vitals& vitals = *vitals_;
    Locomotion& body = *locomotion_;
    body.Collapse(IsLaunchDeath(vitals.LastHitAmmoType()), vitals.FallRotation());
    vitals.GoDown();
    slots_->DropLoot();
    body.LieDown();
    StartCoroutine(Disable());

    const Elimination elimination = vitals.MakeElimination();
    if (elimination.by && !elimination.selfInflicted) elimination.by->CreditKill();
    // The roster, the HUD, the rewards, spectating and the ads are the match's: it hears of it
    // here, once.
    arena_->Eliminations().Raise(elimination);

    // Whoever this one was after no longer has it in its auto-aim.
    if (BotBrain* b = brain_.Get(); b && b->Target())
        if (Player* target = b->Target()->gameObject().GetComponent<Player>())
            if (HumanControl* aim = target->human()) aim->ForgetAutoAimTarget(transform());
}

Routine Player::Disable() {
    co_await Seconds{3.0f};
    gameObject().SetActive(false);
}

}  // namespace game
