#pragma once
// The save store: integers, floats and strings by key.
//
// Reads and writes are synchronous and cheap: the store keeps every value in memory, so a
// write is visible to every later read at once, in any scene. Changed keys are written to
// disk by Commit, which the engine calls at the end of every frame (and on scene change and
// exit): one SQLite transaction for all keys changed in the frame, nothing when nothing
// changed. Writing the value a key already holds changes nothing.
//
// On disk: `prefs.sqlite3` in the data folder, WAL journal, one table
//   prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), value)
// A key read as another type than it holds reads as absent (0, 0.0 or "").
//
// The game never stops on its save data: a damaged file, or a file that is not a database, is
// moved aside as `prefs.sqlite3.broken-<unix time>` and a fresh store starts; a folder that
// cannot be created or written leaves the game on an in-memory store. Each case prints one
// line on the message stream.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefStore {
public:
    enum class Type : uint8_t { Int, Float, String };

    // A store that lives as long as the process: for tests, and the fallback when no folder works.
    static std::unique_ptr<PrefStore> InMemory();
    // The store in `folder` (created when missing). Never fails: falls back as described above.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& folder, std::ostream& messages);

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    int GetInt(std::string_view key) const;
    float GetFloat(std::string_view key) const;
    // The reference stays valid until the key is written again.
    const std::string& GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Writes the changed keys in one transaction. True when everything is on disk (or there is
    // no disk). On a failed write the keys stay pending and the next commit tries again.
    [[nodiscard]] bool Commit();

    bool persistent() const { return db_ != nullptr; }
    size_t pendingCount() const { return pending_.size(); }
    const std::filesystem::path& file() const { return file_; }

private:
    struct Value {
        Type type = Type::Int;
        int32_t i = 0;
        float f = 0.0f;
        std::string s;
        bool pending = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

    PrefStore() = default;
    const Value* Find(std::string_view key, Type type) const;
    Value& Slot(std::string_view key);
    void MarkPending(Map::value_type& entry);
    bool OpenFile(const std::filesystem::path& file, std::ostream& messages, std::string& error);
    void CloseFile();

    Map values_;
    std::vector<Map::value_type*> pending_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path file_;
    std::ostream* messages_ = nullptr;
    bool reportedFailure_ = false;
};

}  // namespace eng
