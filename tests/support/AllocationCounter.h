#pragma once
// Counts heap allocations made through operator new. Linking AllocationCounter.cpp into a
// binary replaces the global operator new/delete for that whole binary.
#include <cstdint>

namespace testsupport {

uint64_t AllocationCount();

// Allocations made between construction and count().
class AllocationScope {
public:
    AllocationScope() : start_(AllocationCount()) {}
    uint64_t count() const { return AllocationCount() - start_; }

private:
    uint64_t start_;
};

}  // namespace testsupport
