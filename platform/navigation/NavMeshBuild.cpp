#include "platform/navigation/NavMeshBuild.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>

#include <cstring>
#include <iostream>

#include "platform/navigation/NavMeshBlob.h"
#include "platform/navigation/RecastBuild.h"

namespace eng {

NavMeshBuild::NavMeshBuild(NavGeometry geometry, NavMeshBuildSettings settings, NavMeshCache cache,
                           BackgroundWork::Job job)
    : geometry_(std::move(geometry)), settings_(settings), cache_(std::move(cache)), job_(std::move(job)) {
    thread_ = std::thread([this] { Run(); });
}

NavMeshBuild::~NavMeshBuild() {
    if (thread_.joinable()) thread_.join();
}

namespace {

// A cache file can be whole and still not be a mesh this Detour can read safely; check it.
bool DetourAccepts(const std::vector<unsigned char>& data, std::string& why) {
    dtNavMesh* mesh = dtAllocNavMesh();
    if (!mesh) return false;
    const bool ok = InitNavMesh(*mesh, data, why);
    dtFreeNavMesh(mesh);
    return ok;
}

}  // namespace

void NavMeshBuild::Wait() {
    if (thread_.joinable()) thread_.join();
}

bool NavMeshBuild::LoadCache() {
    const NavMeshCache::Read read = cache_.Load(hash_, data_);
    std::string why = read == NavMeshCache::Read::Damaged ? "not whole" : "";
    if (read == NavMeshCache::Read::Loaded && DetourAccepts(data_, why)) return true;
    // A damaged or edited file: said once, and the mesh built now replaces it.
    if (!why.empty())
        std::cerr << "Navigation: the cache " << cache_.file().string() << " is damaged (" << why
                  << "); building the mesh again.\n";
    data_.clear();
    return false;
}

void NavMeshBuild::Run() {
    hash_ = geometry_.Hash(settings_);
    if (LoadCache()) {
        fromCache_ = true;
    } else if (RecastBuild(geometry_, settings_, progress_, data_, error_)) {
        cache_.Store(hash_, data_);
    }
    progress_.store(1.0f, std::memory_order_relaxed);
    done_.store(true, std::memory_order_release);
    // Last: whoever waits for the engine's background work finds the build done.
    job_.Finish();
}

std::vector<unsigned char> NavMeshBuild::TakeData() {
    if (!Done()) return {};
    Wait();
    return std::move(data_);
}

}  // namespace eng
