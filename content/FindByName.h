#pragma once
// Looks an entry up by its `name` field in one of content's tables (icons, sounds). The tables
// are short and read at start-up, so a straight scan is the simple right answer.
#include <cstring>
#include <vector>

namespace content {

// The first entry whose name equals `name`, or null (also for a null name).
template <typename Def>
const Def* FindByName(const std::vector<Def>& table, const char* name) {
    if (!name) return nullptr;
    for (const Def& def : table)
        if (std::strcmp(def.name, name) == 0) return &def;
    return nullptr;
}

}  // namespace content
