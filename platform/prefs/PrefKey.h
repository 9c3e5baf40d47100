#pragma once
// A stored key declared once: the name the store files it under, the type it is stored as and
// what it reads as while the store holds nothing for it (a fresh save, or the key holding
// another type). Reads and writes go through the store's typed calls, so a key cannot be read
// as one type at one place and written as another at the next.
//
// A string key reads as the empty string when absent: the game keeps references to stored text,
// and those have to point into the store.
//
// `Name` is std::string_view for a key declared once in a header, std::string for one built at
// run time (one per shop entry, say).
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/prefs/PrefStore.h"

namespace eng {

template <typename T, typename Name = std::string_view>
struct PrefKey {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float>, "a stored value is an int, a float or a string");
    Name name;
    T absent{};
};

template <typename Name>
struct PrefKey<std::string, Name> {
    Name name;
};

template <typename Name>
int Get(const PrefStore& store, const PrefKey<int, Name>& key) {
    return store.Has(key.name, PrefStore::Type::Int) ? store.GetInt(key.name) : key.absent;
}

template <typename Name>
float Get(const PrefStore& store, const PrefKey<float, Name>& key) {
    return store.Has(key.name, PrefStore::Type::Float) ? store.GetFloat(key.name) : key.absent;
}

// Valid until the key is written again.
template <typename Name>
const std::string& Get(const PrefStore& store, const PrefKey<std::string, Name>& key) {
    return store.GetString(key.name);
}

template <typename Name>
void Set(PrefStore& store, const PrefKey<int, Name>& key, int value) {
    store.SetInt(key.name, value);
}

template <typename Name>
void Set(PrefStore& store, const PrefKey<float, Name>& key, float value) {
    store.SetFloat(key.name, value);
}

template <typename Name>
void Set(PrefStore& store, const PrefKey<std::string, Name>& key, std::string_view value) {
    store.SetString(key.name, value);
}

}  // namespace eng
