#include "app/Progress.h"

#include <cmath>
#include <cstdio>

#include "combatants/Player.h"
#include "match/MatchParts.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace app {

namespace {

const char* StateOf(const game::MatchFlow& match) {
    if (match.Over()) return "over";
    if (!match.MatchStarted()) return "lobby";
    const game::Player* followed = match.Followed();
    if (!followed || !followed->Landed) return "drop";
    // Once the player is out the camera follows someone else's combatant.
    return followed->IsNpc ? "spectating" : "playing";
}

std::string Clock(double seconds) {
    // 125.9 seconds gives 2:05; minutes are not turned into hours, so 3725 gives 62:05.
    const int s = static_cast<int>(std::floor(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", s / 60, s % 60);
    return text;
}

}  // namespace

bool MatchProgress::Frame(eng::Engine& engine) {
    eng::GameObject* controller = engine.activeScene().FindWithTag("GameController");
    game::MatchFlow* match = controller ? controller->GetComponent<game::MatchFlow>() : nullptr;
    const double now = engine.time().timeSinceLevelLoad();
    if (!match) {
        if (state_ != "menu") {
            state_ = "menu";
            out_ << "Headless: in the menu\n" << std::flush;
            ++lines_;
        }
        return true;
    }
    const std::string state = StateOf(*match);
    // Once over, the one line said so; the rest of a --frames run is the game-over screen.
    if (state == state_ && (state == "over" || now - lastLine_ < every_)) return true;
    const bool changed = state != state_;
    state_ = state;
    lastLine_ = now;
    out_ << "Match: " << state << ", " << Clock(now) << " game time, " << match->Roster().size() << " alive";
    if (changed && state == "over") {
        const game::Player* winner = match->Roster().empty() ? nullptr : match->Roster().front().Get();
        if (winner) out_ << ", won by " << (winner->name().empty() ? std::string("an unnamed player") : winner->name());
    }
    out_ << "\n" << std::flush;
    ++lines_;
    return state != "over";
}

}  // namespace app
