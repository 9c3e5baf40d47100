#pragma once
// The player's name as the save store holds it. The name field takes kNameCharacters
// characters at most; a longer stored name (an edited or damaged file: the store itself has
// no limit) is cut to that, between characters, before any text has to lay it out.
#include <string>

#include "platform/input/Utf8.h"
#include "platform/prefs/PrefStore.h"
#include "save/SaveKeys.h"

namespace game {

inline constexpr int kNameCharacters = 16;

inline std::string StoredName(const eng::PrefStore& prefs) {
    const std::string& name = Get(prefs, kPlayerName);
    return name.substr(0, eng::utf8::PrefixBytes(name, kNameCharacters));
}

}  // namespace game
