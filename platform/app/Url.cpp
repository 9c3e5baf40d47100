#include "platform/app/Url.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace eng {

namespace {
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

bool IsOpenableUrl(std::string_view url) {
    size_t rest;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    // A host must follow, and nothing in the address may be a space or a control character.
    if (rest >= url.size() || url[rest] == '/' || url[rest] == '?' || url[rest] == '#') return false;
    for (char c : url) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool OpenURL(std::string_view url, std::ostream& log, bool launch) {
    if (!IsOpenableUrl(url)) {
        // Echo it tamed: cut short, control characters shown as '?', so the log line stays one line.
        std::string shown(url.substr(0, 80));
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        log << "OpenURL: refused '" << shown << "': only http and https addresses are opened\n";
        return false;
    }
    if (!launch) return true;
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        log << "OpenURL: the system could not open it: " << SDL_GetError() << "\n";
        return false;
    }
    return true;
}

}  // namespace eng
