#pragma once
// The navigation mesh kept on disk between runs, keyed by the hash of its input. A file that
// is missing, of another version, for another input, cut short or damaged is not used; the
// caller builds again and stores the new mesh. Writing goes through a temporary file and a
// rename, so a crash never leaves half a file under the real name. Safe on any thread for
// distinct paths.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace eng {

class NavMeshCache {
public:
    // `folder` empty: no cache (nothing read, nothing written). `name` is reduced to letters,
    // digits, '-' and '_' so that it cannot leave the folder.
    NavMeshCache(std::filesystem::path folder, std::string_view name);

    const std::filesystem::path& file() const { return file_; }
    bool enabled() const { return !file_.empty(); }
    // What Load found. Missing and Stale (another version or another input) are the normal
    // reasons to build; Damaged is a file under the right name that cannot be trusted.
    enum class Read { Loaded, Missing, Stale, Damaged };
    // The stored mesh data if the file is whole and was made from `inputHash`. The checksum
    // only catches accidents: the caller still checks the mesh inside before use.
    Read Load(uint64_t inputHash, std::vector<unsigned char>& data) const;
    // False when the file cannot be written (the game goes on without a cache).
    bool Store(uint64_t inputHash, const std::vector<unsigned char>& data) const;

private:
    std::filesystem::path file_;
};

}  // namespace eng
