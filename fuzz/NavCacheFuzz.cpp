// Fuzzes the navigation cache's loading: the bytes are stored as a cache file under the right
// input hash (so the checksum passes, as it would for a hand-edited file), read back through
// the loader, checked, handed to Detour, and the mesh is then asked for points and paths.
//
// Detour's own code is not instrumented, so tile data goes through an allocator that ends
// every block at a page with no access after it: reading one byte past a tile faults at once.
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/navigation/NavMeshBlob.h"
#include "platform/navigation/NavMeshCache.h"

namespace {

std::unordered_map<void*, std::pair<void*, size_t>>& Blocks() {
    static std::unordered_map<void*, std::pair<void*, size_t>> blocks;
    return blocks;
}

void* GuardedAlloc(size_t size, dtAllocHint) {
    const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t rounded = (size + 3) & ~size_t{3};
    const size_t body = (rounded + page - 1) / page * page;
    void* base = mmap(nullptr, body + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED) return nullptr;
    auto* guard = static_cast<unsigned char*>(base) + body;
    mprotect(guard, page, PROT_NONE);
    void* p = guard - rounded;
    Blocks()[p] = {base, body + page};
    return p;
}

void GuardedFree(void* p) {
    if (!p) return;
    auto it = Blocks().find(p);
    if (it == Blocks().end()) abort();
    munmap(it->second.first, it->second.second);
    Blocks().erase(it);
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto f = std::filesystem::temp_directory_path() / ("stormdrop-navcache-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(f);
        return f;
    }();
    return folder;
}

// Points and paths across the loaded mesh, as agents would ask for them.
void Query(const dtNavMesh& mesh) {
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    if (!query) return;
    if (dtStatusSucceed(query->init(&mesh, 256))) {
        dtQueryFilter filter;
        std::vector<dtPolyRef> found;
        std::vector<float> points;
        for (int i = 0; i < mesh.getMaxTiles(); ++i) {
            const dtMeshTile* tile = mesh.getTile(i);
            if (!tile || !tile->header) continue;
            const dtMeshHeader& h = *tile->header;
            const float centre[3] = {(h.bmin[0] + h.bmax[0]) * 0.5f, (h.bmin[1] + h.bmax[1]) * 0.5f,
                                     (h.bmin[2] + h.bmax[2]) * 0.5f};
            const float extents[3] = {(h.bmax[0] - h.bmin[0]) * 0.5f + 1, (h.bmax[1] - h.bmin[1]) * 0.5f + 1,
                                      (h.bmax[2] - h.bmin[2]) * 0.5f + 1};
            dtPolyRef ref = 0;
            float at[3];
            if (dtStatusSucceed(query->findNearestPoly(centre, extents, &filter, &ref, at)) && ref) {
                float height = 0;
                query->getPolyHeight(ref, at, &height);
                found.push_back(ref);
                points.insert(points.end(), at, at + 3);
            }
        }
        for (size_t i = 1; i < found.size(); ++i) {
            dtPolyRef path[64];
            int n = 0;
            const float* a = &points[3 * (i - 1)];
            const float* b = &points[3 * i];
            if (dtStatusFailed(query->findPath(found[i - 1], found[i], a, b, &filter, path, &n, 64)) || n == 0)
                continue;
            float straight[3 * 16];
            int ns = 0;
            query->findStraightPath(a, b, path, n, straight, nullptr, nullptr, &ns, 16);
            float t = 0, normal[3];
            query->raycast(found[i - 1], a, b, &filter, &t, normal, path, &n, 64);
        }
    }
    dtFreeNavMeshQuery(query);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    dtAllocSetCustom(GuardedAlloc, GuardedFree);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0) return 0;
    const eng::NavMeshCache cache(Folder(), "fuzz");
    const uint64_t hash = 0x5eed;
    if (!cache.Store(hash, std::vector<unsigned char>(bytes, bytes + size))) abort();
    std::vector<unsigned char> data;
    if (cache.Load(hash, data) != eng::NavMeshCache::Read::Loaded) abort();
    dtNavMesh* mesh = dtAllocNavMesh();
    std::string why;
    if (mesh && eng::InitNavMesh(*mesh, data, why)) Query(*mesh);
    dtFreeNavMesh(mesh);
    return 0;
}
