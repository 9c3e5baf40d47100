#include "platform/navigation/NavMeshBlob.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>
#include <iterator>

#include "platform/navigation/NavTileSound.h"

namespace eng {

namespace {

// The fewest bits that can number n things: 1 needs 0, 5 needs 3 and 1024 needs 10.
int BitsFor(int32_t n) {
    int bits = 0;
    while (bits < 31 && (int64_t{1} << bits) < n) ++bits;
    return bits;
}

bool Refuse(std::string& why, const char* what) {
    why = what;
    return false;
}

}  // namespace

// The size is written as the int's own bytes, in the machine's byte order, and InitNavMesh copies
// it back the same way.
void AppendTile(std::vector<unsigned char>& blob, const unsigned char* data, int size) {
    const auto* s = reinterpret_cast<const unsigned char*>(&size);
    blob.insert(blob.end(), s, s + sizeof(size));
    blob.insert(blob.end(), data, data + size);
}

bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob, std::string& why) {
    NavMeshBlobHeader h{};
    if (blob.size() < sizeof(h)) return Refuse(why, "shorter than its header");
    std::memcpy(&h, blob.data(), sizeof(h));
    if (h.tileCount <= 0 || h.tileCount > h.maxTiles || h.maxPolysPerTile <= 0) return Refuse(why, "a bad tile count");
    const float grid[] = {h.origin[0], h.origin[1], h.origin[2], h.tileWidth, h.tileHeight};
    if (!InWorld(grid, std::size(grid)) || !(h.tileWidth > 0) || !(h.tileHeight > 0)) return Refuse(why, "a bad tile grid");
    // Detour checks that tile and polygon numbers fit its 32-bit references only after it has
    // allocated every tile slot, and a failed start leaves a mesh its destructor cannot free.
    if (BitsFor(h.maxTiles) + BitsFor(h.maxPolysPerTile) > 22) return Refuse(why, "more tiles or polygons than references hold");
    dtNavMeshParams params{};
    std::memcpy(params.orig, h.origin, sizeof(params.orig));
    params.tileWidth = h.tileWidth;
    params.tileHeight = h.tileHeight;
    params.maxTiles = h.maxTiles;
    params.maxPolys = h.maxPolysPerTile;
    if (dtStatusFailed(mesh.init(&params))) return Refuse(why, "mesh parameters Detour refuses");
    size_t at = sizeof(h);
    for (int i = 0; i < h.tileCount; ++i) {
        int size = 0;
        if (blob.size() - at < sizeof(size)) return Refuse(why, "cut short");
        std::memcpy(&size, blob.data() + at, sizeof(size));
        at += sizeof(size);
        if (size <= 0 || blob.size() - at < static_cast<size_t>(size)) return Refuse(why, "cut short");
        if (!TileDataSound(blob.data() + at, static_cast<size_t>(size), h, why)) return false;
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return Refuse(why, "out of memory");
        std::memcpy(data, blob.data() + at, static_cast<size_t>(size));
        at += static_cast<size_t>(size);
        if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return Refuse(why, "a tile Detour refuses");
        }
    }
    if (at != blob.size()) return Refuse(why, "bytes after the last tile");
    return true;
}

bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob) {
    std::string why;
    return InitNavMesh(mesh, blob, why);
}

}  // namespace eng
