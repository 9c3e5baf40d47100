/*
 * Stores one mesh per scene name as a fixed header followed by the raw data, and reads it back
 * only if each header field and the checksum agree. Store fills the header that Load later tests,
 * so the two must change together, with kVersion raised when the layout or the data format
 * changes. The object holds just the path; an empty one turns both calls into no-ops.
 */
#include "platform/navigation/NavMeshCache.h"

#include <array>
#include <cstring>
#include <fstream>
#include <string>

namespace eng {

namespace {

constexpr std::array<char, 8> kMagic = {'S', 'D', 'N', 'A', 'V', 'M', 'S', 'H'};
constexpr uint32_t kVersion = 1;
constexpr uint64_t kLargest = 256ull << 20;

// Written and read as raw memory. `reserved` fills the four bytes before the 64-bit fields, so the
// 40 bytes hold no padding.
struct Header {
    std::array<char, 8> magic;
    uint32_t version;
    uint32_t reserved;
    uint64_t inputHash;
    uint64_t size;
    uint64_t checksum;
};

uint64_t Checksum(const unsigned char* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

NavMeshCache::NavMeshCache(std::filesystem::path folder, std::string_view name) {
    if (folder.empty()) return;
    std::string safe;
    for (char c : name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_')
            safe += c;
    // Different names can reduce to the same file, as "a b" and "ab" do; the input hash then tells
    // their contents apart.
    if (safe.empty()) safe = "scene";
    file_ = folder / (safe + ".navmesh");
}

NavMeshCache::Read NavMeshCache::Load(uint64_t inputHash, std::vector<unsigned char>& data) const {
    data.clear();
    if (!enabled()) return Read::Missing;
    std::ifstream in(file_, std::ios::binary);
    if (!in) return Read::Missing;
    Header h{};
    if (!in.read(reinterpret_cast<char*>(&h), sizeof(h))) return Read::Damaged;
    if (h.magic != kMagic) return Read::Damaged;
    if (h.version != kVersion || h.inputHash != inputHash) return Read::Stale;
    // Tested before the resize, so a damaged size cannot ask for more than 256 MiB.
    if (h.size == 0 || h.size > kLargest) return Read::Damaged;
    data.resize(h.size);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(h.size)) ||
        in.peek() != std::ifstream::traits_type::eof() || Checksum(data.data(), data.size()) != h.checksum) {
        data.clear();
        return Read::Damaged;
    }
    return Read::Loaded;
}

bool NavMeshCache::Store(uint64_t inputHash, const std::vector<unsigned char>& data) const {
    if (!enabled() || data.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        Header h{kMagic, kVersion, 0, inputHash, data.size(), Checksum(data.data(), data.size())};
        out.write(reinterpret_cast<const char*>(&h), sizeof(h));
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        out.flush();
        // The flush above brings out write errors, such as a full disk, before the rename.
        if (!out) {
            out.close();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (!ec) return true;
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace eng
