#pragma once
// The zombie looks a zombie bot may wear.
#include <span>

#include "content/models/HumanoidLook.h"

namespace content {

std::span<const HumanoidLook> ZombieLooks();

}  // namespace content
