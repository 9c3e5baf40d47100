#pragma once
// The application as a behaviour reaches it (Component::Application()): for now, opening a
// web page such as the game's store page.
//
// Only http:// and https:// addresses with a host are opened (IsOpenableUrl), through SDL and
// never a shell; anything else is refused with one line on the log and leaves no record. The
// window installs the form that hands addresses to the system's browser; a headless engine,
// or one drawing with the offscreen driver (tests, capture runs, nobody to see a browser),
// gets the form that only records what it would have opened. Both keep the same record, so a
// test sees that a behaviour asked for the store page. Any time, from the frame thread.
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/core/Services.h"

namespace eng {

class Engine;

class Application : public EngineService {
public:
    // `launch`: hand accepted addresses to the system. `log` receives the refusals and
    // failures; it must outlive the service.
    explicit Application(bool launch, std::ostream& log);

    bool launches() const { return launch_; }

    // There is no editor to run inside; a test sets this to play the game as if in one.
    bool editor = false;
    bool IsEditor() const { return editor; }

    // True when the address passed the rule and, when launching, the system took it; then
    // it is recorded. False (with one line on the log) otherwise.
    bool OpenURL(std::string_view url);

    // The last address opened (or recorded) and how many have been, since start.
    const std::string& lastOpenedUrl() const { return last_; }
    int openedCount() const { return opened_; }

private:
    bool launch_;
    std::ostream& log_;
    std::string last_;
    int opened_ = 0;
};

// Adds the service unless the engine has one already (the window's), and returns the one
// the engine has. Log defaults to stderr.
Application& InstallApplication(Engine& engine, bool launch);
Application& InstallApplication(Engine& engine, bool launch, std::ostream& log);

}  // namespace eng
