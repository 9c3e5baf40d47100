#pragma once
// Inside the navigation library: the Recast pipeline from triangles to Detour tile data.
#include <atomic>
#include <string>
#include <vector>

#include "platform/navigation/NavGeometry.h"

namespace eng {

// Builds the navigation mesh of `geometry` into `out` (see NavMeshBlob.h), its tiles on
// several threads. Safe on any thread. Reports 0..1 in `progress`. False with a reason when there is nothing
// walkable or Recast fails.
bool RecastBuild(const NavGeometry& geometry, const NavMeshBuildSettings& settings, std::atomic<float>& progress,
                 std::vector<unsigned char>& out, std::string& error);

}  // namespace eng
