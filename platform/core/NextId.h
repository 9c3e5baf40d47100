#pragma once
// Identities for shared resources (meshes, textures, materials): unique within the process,
// never reused, handed out on any thread. Each kind counts on its own (Kind is the type the
// ids are for), from 1, so 0 can mean none.
#include <atomic>
#include <cstdint>

namespace eng {

template <class Kind, class Id = uint64_t>
Id NextId() {
    static std::atomic<Id> next{1};
    return next++;
}

}  // namespace eng
