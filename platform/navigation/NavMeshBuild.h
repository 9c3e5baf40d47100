#pragma once
// One navigation mesh build running on a worker thread: reads the cache, or builds with
// Recast and stores the result. Made by Navigation::StartBuild, which takes the scene's
// geometry on the frame thread first; poll Done() (a scene builder yields its progress until
// then) and hand it back with Navigation::Finish. Destroying an unfinished build waits for
// its thread. It counts as its engine's background work until it is done.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/BackgroundWork.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshCache.h"

namespace eng {

class NavMeshBuild {
public:
    NavMeshBuild(NavGeometry geometry, NavMeshBuildSettings settings, NavMeshCache cache,
                 BackgroundWork::Job job = {});
    ~NavMeshBuild();
    NavMeshBuild(const NavMeshBuild&) = delete;
    NavMeshBuild& operator=(const NavMeshBuild&) = delete;

    bool Done() const { return done_.load(std::memory_order_acquire); }
    // 0..1.
    float progress() const { return progress_.load(std::memory_order_relaxed); }
    // Once done: whether a mesh came out, whether it came from the cache, why not, and the
    // hash of the input (geometry and settings). The worker writes them until it is done, so
    // before that they read as false, empty and 0; any thread may ask.
    bool succeeded() const { return Done() && !data_.empty(); }
    bool fromCache() const { return Done() && fromCache_; }
    const std::string& error() const { return Done() ? error_ : kNotDone; }
    uint64_t inputHash() const { return Done() ? hash_ : 0; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    // Blocks until the worker is done.
    void Wait();

    // Once done: the Detour data, moved out (Navigation::Finish takes it).
    std::vector<unsigned char> TakeData();

private:
    void Run();
    // The cached mesh into data_ when the file is whole and every tile in it is sound.
    bool LoadCache();

    inline static const std::string kNotDone;

    NavGeometry geometry_;
    NavMeshBuildSettings settings_;
    NavMeshCache cache_;
    uint64_t hash_ = 0;
    std::vector<unsigned char> data_;
    std::string error_;
    bool fromCache_ = false;
    std::atomic<float> progress_{0.0f};
    std::atomic<bool> done_{false};
    BackgroundWork::Job job_;
    std::thread thread_;
};

}  // namespace eng
