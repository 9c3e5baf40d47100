#pragma once
// Opening a web address in the player's browser. Only http:// and https:// addresses with a
// host are opened, through SDL (never a shell); anything else is refused with one line on
// `log`, so a crafted address cannot start a program or open a local file.
#include <ostream>
#include <string_view>

namespace eng {

bool IsOpenableUrl(std::string_view url);

// True when the address was handed to the system. Headless (launch false) the address is
// checked the same way and nothing is launched.
bool OpenURL(std::string_view url, std::ostream& log, bool launch = true);

}  // namespace eng
