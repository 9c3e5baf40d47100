// Fuzzes the save store's loading: the bytes are the save file `prefs.sqlite3` in a data
// folder of its own, which the store opens (checking it, moving it aside when damaged, or
// falling back), reads every kind of value from, writes to and closes, as a run of the game
// would.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/SaturatingAdd.h"
#include "platform/prefs/PrefStore.h"

namespace {

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                ("stormdrop-prefs-fuzz-" + std::to_string(getpid()));
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(Folder(), ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::error_code ec;
    std::filesystem::remove_all(Folder(), ec);
    std::filesystem::create_directories(Folder());
    {
        std::ofstream out(Folder() / "prefs.sqlite3", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    }
    std::ostringstream messages;
    int coins = 0;
    bool onDisk = false;
    {
        auto store = eng::PrefStore::Open(Folder(), messages);
        // The keys the game reads at start, as each type.
        for (const char* key : {"Name", "Coins", "Tutorial", "GameMode", "MusicVolume", "Quality"}) {
            (void)store->GetInt(key);
            (void)store->GetFloat(key);
            (void)store->GetString(key).size();
        }
        coins = eng::SaturatingAdd(store->GetInt("Coins"), 1);
        store->SetInt("Coins", coins);
        store->SetString("Name", store->GetString("Name") + "x");
        // A store that fell back to memory, or reads a file it cannot write, keeps the value
        // in memory only; any other store that says it committed must have it on disk.
        onDisk = store->Commit() && store->persistent() && !store->readOnly();
    }
    // What was committed reads back.
    auto again = eng::PrefStore::Open(Folder(), messages);
    if (onDisk && again->GetInt("Coins") != coins) abort();
    return 0;
}
