#pragma once
// What a run without a screen tells its terminal: a line on standard error when the match
// changes state and every so often in between (state, game time, combatants alive), so that
// a match played on a server is not a silent process. Standard output stays the scripts'.
#include <ostream>
#include <string>

namespace eng {
class Engine;
}

namespace app {

class MatchProgress {
public:
    explicit MatchProgress(std::ostream& out, double everyGameSeconds = 15.0) : out_(out), every_(everyGameSeconds) {}

    // After each frame. Returns false once the match is over (its last line written).
    bool Frame(eng::Engine& engine);

    // The state last reported: "menu", "lobby", "drop", "playing", "spectating" or "over".
    const std::string& state() const { return state_; }
    int lines() const { return lines_; }

private:
    std::ostream& out_;
    double every_;
    std::string state_;
    double lastLine_ = 0.0;
    int lines_ = 0;
};

}  // namespace app
