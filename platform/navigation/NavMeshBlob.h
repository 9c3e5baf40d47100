#pragma once
// Inside the navigation library: the byte form of a tiled navigation mesh, as built, cached
// and loaded. A header with Detour's mesh parameters and the tile count, then each tile's
// Detour data preceded by its size.
#include <cstddef>
#include <cstdint>
#include <string>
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

// Sets up `mesh` from the blob; false (mesh unusable, reason in `why`) for a blob that is
// malformed, holds a tile that is not sound (NavTileSound.h), or that Detour refuses.
bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob, std::string& why);
bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob);

}  // namespace eng
