#include "app/Options.h"

#include <charconv>
#include <functional>
#include <sstream>

namespace app {

namespace {

// A null argument makes ParseOptions refuse a value and Usage print the bare name. `apply` returns
// false for a value it will not take, which ParseOptions turns into the error; for a flag it gets
// an empty string.
struct OptionRow {
    const char* name;
    const char* argument;  // nullptr for a flag
    const char* help;
    std::function<bool(Options&, const std::string&)> apply;
};

// Takes decimal digits and nothing else: 12x stops at the x, short of the end, and a number past
// 64 bits sets `ec`. On false `out` may already hold the leading digits (12 for 12x), so callers
// must not rely on it.
bool ParseCount(const std::string& s, uint64_t& out) {
    if (s.empty() || s[0] == '-' || s[0] == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

// The most pixels a window or capture may hold: an 8K screen's. Each frame buffer of that is
// 130 MB already; 16384 x 16384 would want gigabytes and minutes before the first frame.
constexpr uint64_t kMostPixels = 7680ull * 4320ull;

// "WxH" with both sides from 1 to 16384 and no more than kMostPixels in all.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a, b;
    if (!ParseCount(s.substr(0, x), a) || !ParseCount(s.substr(x + 1), b)) return false;
    // The sides are bounded before they are multiplied, so the product stays far below 64 bits.
    // 7680x4320 is 33177600 pixels and passes; 8192x4320 has legal sides but 35389440 pixels and
    // fails. The outputs are written only past this line.
    if (a < 1 || b < 1 || a > 16384 || b > 16384 || a * b > kMostPixels) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

const std::vector<OptionRow>& Table() {
    static const std::vector<OptionRow> rows = {
        {"--help", nullptr, "print this help and exit",
         [](Options& o, const std::string&) { return o.help = true; }},
        {"--headless", nullptr, "run without a window, a GPU or a sound device",
         [](Options& o, const std::string&) { return o.headless = true; }},
        {"--frames", "N", "run N frames at exact steps, then exit 0",
         [](Options& o, const std::string& v) { return ParseCount(v, o.frames) && o.frames > 0; }},
        {"--seed", "S", "seed of the random generator (same seed, same match)",
         [](Options& o, const std::string& v) {
             uint64_t s;
             if (!ParseCount(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--data-dir", "DIR", "folder of the save data (default: the platform's preference folder)",
         [](Options& o, const std::string& v) {
             o.dataDir = v;
             return !v.empty();
         }},
        {"--windowed", "WxH", "window size in pixels, e.g. 1280x720, at most 7680x4320's worth (also the headless frame size)",
         [](Options& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
        {"--fullscreen", nullptr, "fill the screen",
         [](Options& o, const std::string&) { return o.fullscreen = true; }},
        {"--touch", nullptr, "the handheld path: on-screen sticks, the mouse acting as a finger",
         [](Options& o, const std::string&) { return o.touch = true; }},
        {"--gles", nullptr, "draw through OpenGL ES 3.0, as a phone does, in place of desktop OpenGL 3.3",
         [](Options& o, const std::string&) { return o.gles = true; }},
        {"--scene", "NAME", "start in the named scene (e.g. showcase)",
         [](Options& o, const std::string& v) {
             o.scene = v;
             return !v.empty();
         }},
        {"--quality", "N", "store graphics quality level N (0 fastest to 5), as the settings panel would",
         [](Options& o, const std::string& v) {
             uint64_t q;
             if (!ParseCount(v, q) || q > 5) return false;
             o.quality = static_cast<int>(q);
             return true;
         }},
        {"--mode", "N", "store game mode N (0 to 6) before the game starts, as the menu would",
         [](Options& o, const std::string& v) {
             uint64_t m;
             if (!ParseCount(v, m) || m > 6) return false;
             o.mode = static_cast<int>(m);
             return true;
         }},
        {"--tutorial-done", nullptr, "store the tutorial as finished, so a match is a real match",
         [](Options& o, const std::string&) { return o.tutorialDone = true; }},
        {"--autopilot", nullptr, "the human plays itself, with the bots' perception and decisions",
         [](Options& o, const std::string&) { return o.autopilot = true; }},
        {"--simulate", "N", "play N whole matches headless on autopilot, as fast as possible; a JSON line each",
         [](Options& o, const std::string& v) { return ParseCount(v, o.simulate) && o.simulate > 0; }},
        {"--jobs", "K", "with --simulate: play K matches at once (default: one per core)",
         [](Options& o, const std::string& v) {
             uint64_t k;
             if (!ParseCount(v, k) || k < 1 || k > 256) return false;
             o.jobs = static_cast<int>(k);
             return true;
         }},
        {"--ads", "fill|none|slow", "what the house ads give: every ad (default), none at all, or slowly (the video network takes over)",
         [](Options& o, const std::string& v) {
             o.ads = v;
             return v == "fill" || v == "none" || v == "slow";
         }},
        {"--capture", "FILE", "write the last frame of a --frames run to a PNG file",
         [](Options& o, const std::string& v) {
             o.capture = v;
             return !v.empty();
         }},
    };
    return rows;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& args, Options& out, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i] == "-h" ? "--help" : args[i];
        std::string value;
        // Tells an empty value from none: `--headless=` is refused for carrying one, and
        // `--frames=` does not go on to take the next argument.
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            inlineValue = true;
        }
        const OptionRow* row = nullptr;
        for (const OptionRow& r : Table())
            if (arg == r.name) row = &r;
        if (!row) {
            error = "unknown option '" + Shortened(args[i]) + "'";
            return false;
        }
        if (row->argument && !inlineValue) {
            if (i + 1 >= args.size()) {
                error = std::string(row->name) + " needs " + row->argument;
                return false;
            }
            // The next argument is the value whatever it looks like, and the index moves past it
            // so that it is not read as an option.
            value = args[++i];
        } else if (!row->argument && inlineValue) {
            error = std::string(row->name) + " takes no value";
            return false;
        }
        if (!row->apply(out, value)) {
            error = "bad value '" + Shortened(value) + "' for " + row->name;
            return false;
        }
    }
    return true;
}

std::string Shortened(std::string_view text) {
    constexpr size_t kShown = 60;
    if (text.size() <= kShown) return std::string(text);
    // Cut on a character boundary: never in the middle of a UTF-8 sequence.
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string Usage(const std::string& program) {
    std::ostringstream s;
    s << "usage: " << program;
    for (const OptionRow& r : Table()) {
        s << " [" << r.name;
        if (r.argument) s << ' ' << r.argument;
        s << ']';
    }
    s << "\n";
    for (const OptionRow& r : Table()) {
        std::string left = std::string("  ") + r.name + (r.argument ? std::string(" ") + r.argument : "");
        // Short rows are padded so that the help texts line up; a longer one would stay whole and
        // push its help to the right. The --ads row is exactly 22 wide.
        if (left.size() < 22) left.resize(22, ' ');
        s << left << ' ' << r.help << "\n";
    }
    return s.str();
}

}  // namespace app
