#pragma once
// What the house-ad network has to give (HouseAdNetwork.h): everything, nothing, or the first
// client too slowly to matter.
#include <optional>
#include <string_view>

namespace eng {

enum class AdFill { Fill, None, Slow };
// "fill", "none" or "slow"; nothing for anything else.
std::optional<AdFill> ParseAdFill(std::string_view text);

}  // namespace eng
