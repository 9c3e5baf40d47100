#pragma once
// Identity of everything that lives in a scene: game objects and their components.
//
// Every object holds a slot in its engine's ObjectTable. A slot carries a generation that is
// bumped when the object is destroyed, so a Ref taken earlier reads as empty afterwards
// instead of dangling. Refs are the only way gameplay keeps hold of another object across
// frames; raw pointers never outlive a call.
#include <cassert>
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace eng {

class Object;

class ObjectTable {
public:
    ObjectTable() = default;
    ObjectTable(const ObjectTable&) = delete;
    ObjectTable& operator=(const ObjectTable&) = delete;

    // Gives `object` a slot; returns the slot index and writes its generation.
    uint32_t Add(Object* object, uint32_t& generation);
    // Empties the slot: refs holding the old generation read as empty from now on.
    void Remove(uint32_t slot);
    Object* Get(uint32_t slot, uint32_t generation) const {
        if (slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[slot];
        return s.generation == generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return slots_.size() - free_.size(); }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    ObjectTable* table() const { return table_; }
    uint32_t slot() const { return slot_; }
    uint32_t generation() const { return generation_; }

private:
    friend class Scene;
    ObjectTable* table_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

// A generational handle to a GameObject or component. Empty when default-made, when made from
// nullptr, and once its target has been destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    Ref(T& target) { Set(&target); }
    template <class U>
        requires std::is_base_of_v<T, U> && (!std::is_same_v<T, U>)
    Ref(const Ref<U>& other) : table_(other.table_), slot_(other.slot_), generation_(other.generation_) {}

    T* Get() const {
        if (!table_) return nullptr;
        return static_cast<T*>(table_->Get(slot_, generation_));
    }
    T* operator->() const {
        T* p = Get();
        assert(p && "dereferencing an empty Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Two refs are equal when they were taken of the same object (whether or not it still lives).
    bool operator==(const Ref& o) const {
        return table_ == o.table_ && slot_ == o.slot_ && generation_ == o.generation_;
    }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { table_ = nullptr; }

private:
    template <class U> friend class Ref;
    void Set(T* target) {
        if (!target || !target->table()) return;
        table_ = target->table();
        slot_ = target->slot();
        generation_ = target->generation();
    }
    ObjectTable* table_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace eng
