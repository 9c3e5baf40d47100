#pragma once
// Inside the navigation library: whether one tile's Detour data, read from a cache file, is
// safe to hand to Detour. Detour trusts a tile entirely: it reads wherever the counts and
// indices say, and its queries walk the polygons' neighbours without counting their steps (a
// ray cast goes from polygon to polygon until it leaves the mesh), so a tile whose
// neighbours do not match its shapes can keep a query going for ever. A cache file is outside
// input, so all of that is checked before Detour sees it.
#include <cstddef>
#include <string>

namespace eng {

struct NavMeshBlobHeader;

// Farther than any world goes. Detour squares distances in floats and takes "nearer than
// the largest float" for granted, so a coordinate that is finite but huge is as bad as NaN.
inline constexpr float kFarthest = 1.0e6f;
bool InWorld(const float* p, size_t n);

// True when the tile is sound for the mesh `mesh` describes:
//  - its header's counts fit the bytes there are, in the layout Detour reads them in, and it
//    sits in the cell of the mesh's grid it names, on the only layer our builds make;
//  - every index inside (polygon corners, neighbours, detail triangles, bounding-volume
//    nodes, off-mesh links) points into its own array, and there are link slots for every
//    neighbour;
//  - every ground polygon is convex and wound as Detour expects, inside the tile; each
//    neighbour inside the tile is another ground polygon that has the same edge and names this
//    one back across it; each edge that leads to the next tile lies on that side's border; an
//    off-mesh link has no neighbours across edges.
// False with the reason in `why`.
bool TileDataSound(const unsigned char* data, size_t size, const NavMeshBlobHeader& mesh, std::string& why);

}  // namespace eng
