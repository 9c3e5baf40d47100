#pragma once
// Inside the navigation library: the byte form of a tiled navigation mesh, as built, cached
// and loaded. A header with Detour's mesh parameters and the tile count, then each tile's
// Detour data preceded by its size.
#include <cstdint>
#include <vector>

class dtNavMesh;

namespace eng {

struct NavMeshBlobHeader {
    float origin[3];
    float tileWidth, tileHeight;
    int32_t maxTiles, maxPolysPerTile, tileCount;
};

// Appends one tile's Detour data.
void AppendTile(std::vector<unsigned char>& blob, const unsigned char* data, int size);
// Sets up `mesh` from the blob; false (mesh unusable) for a blob Detour refuses or that is
// malformed.
bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob);

}  // namespace eng
