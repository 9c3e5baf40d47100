#include "platform/navigation/NavMeshBlob.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>

namespace eng {

void AppendTile(std::vector<unsigned char>& blob, const unsigned char* data, int size) {
    const auto* s = reinterpret_cast<const unsigned char*>(&size);
    blob.insert(blob.end(), s, s + sizeof(size));
    blob.insert(blob.end(), data, data + size);
}

bool InitNavMesh(dtNavMesh& mesh, const std::vector<unsigned char>& blob) {
    NavMeshBlobHeader h{};
    if (blob.size() < sizeof(h)) return false;
    std::memcpy(&h, blob.data(), sizeof(h));
    if (h.tileCount <= 0 || h.tileCount > h.maxTiles || h.maxPolysPerTile <= 0) return false;
    dtNavMeshParams params{};
    std::memcpy(params.orig, h.origin, sizeof(params.orig));
    params.tileWidth = h.tileWidth;
    params.tileHeight = h.tileHeight;
    params.maxTiles = h.maxTiles;
    params.maxPolys = h.maxPolysPerTile;
    if (dtStatusFailed(mesh.init(&params))) return false;
    size_t at = sizeof(h);
    for (int i = 0; i < h.tileCount; ++i) {
        int size = 0;
        if (blob.size() - at < sizeof(size)) return false;
        std::memcpy(&size, blob.data() + at, sizeof(size));
        at += sizeof(size);
        if (size <= 0 || blob.size() - at < static_cast<size_t>(size)) return false;
        auto* data = static_cast<unsigned char*>(dtAlloc(size, DT_ALLOC_PERM));
        if (!data) return false;
        std::memcpy(data, blob.data() + at, static_cast<size_t>(size));
        at += static_cast<size_t>(size);
        if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return false;
        }
    }
    return at == blob.size();
}

}  // namespace eng
