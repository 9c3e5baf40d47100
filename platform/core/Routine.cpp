/*
 * Recycles coroutine frame memory through per-thread free lists, one for each 64-byte size class.
 * Free must be given the size passed to Allocate, since both derive the class from it.
 */
#include "platform/core/Routine.h"

#include <new>
#include <vector>

namespace eng {

namespace {
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 32;  // frames up to 2 KiB are pooled

struct FreeLists {
    std::vector<void*> lists[kClasses];
    ~FreeLists() {
        for (auto& l : lists)
            for (void* p : l) ::operator delete(p);
    }
};
thread_local FreeLists tFree;
}  // namespace

void* RoutineFramePool::Allocate(size_t size) {
    // 100 bytes round up to class 2; anything above 1984 bytes reaches class 32 and bypasses the
    // lists.
    size_t cls = (size + kGranule - 1) / kGranule;
    if (cls >= kClasses) return ::operator new(size);
    auto& list = tFree.lists[cls];
    if (!list.empty()) {
        void* p = list.back();
        list.pop_back();
        return p;
    }
    // The full class size is allocated so that the block fits later requests of this class.
    return ::operator new(cls * kGranule);
}

void RoutineFramePool::Free(void* p, size_t size) {
    size_t cls = (size + kGranule - 1) / kGranule;
    if (cls >= kClasses) {
        ::operator delete(p);
        return;
    }
    tFree.lists[cls].push_back(p);
}

}  // namespace eng
