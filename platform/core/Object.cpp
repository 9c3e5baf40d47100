#include "platform/core/Object.h"

namespace eng {

uint32_t ObjectTable::Add(Object* object, uint32_t& generation) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = object;
    generation = slots_[index].generation;
    return index;
}

void ObjectTable::Remove(uint32_t slot) {
    assert(slot < slots_.size() && slots_[slot].object);
    slots_[slot].object = nullptr;
    // Generation 0 is never handed out, so a default Ref can never match a live slot.
    if (++slots_[slot].generation == 0) slots_[slot].generation = 1;
    free_.push_back(slot);
}

}  // namespace eng
