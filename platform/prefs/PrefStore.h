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
// moved aside as `prefs.sqlite3.broken-<unix time>` and a fresh store starts; a file that
// cannot be written (it or its folder read-only, or locked by another program) is read, and
// the run plays on from memory; a folder that cannot be created leaves the game on an empty
// in-memory store. Each case prints one line on the message stream.
//
// Nor does it wait on the file during play: a commit that finds the file held by another
// program keeps its keys and tries again at the next one. Only the last commit, when the
// store closes, waits a little (kExitWait), and then names the keys it could not save.
#include <chrono>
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
    // Whether the key holds a value of this type: false where the typed read returns absent.
    bool Has(std::string_view key, Type type) const { return Find(key, type) != nullptr; }
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Every value the store holds at one moment, to be put back by Restore.
    class Snapshot;
    Snapshot TakeSnapshot() const;
    // Every key holds again what it held at `snapshot` (a write like any other: committed
    // with the next commit); a key written first since then reads as absent again. A run
    // that replays matches on one store starts each from the same save this way, whatever
    // the matches before it earned.
    void Restore(const Snapshot& snapshot);

    // Writes the changed keys in one transaction, without waiting for the file. True when
    // everything is on disk (or there is no disk). On a failed or busy write the keys stay
    // pending and the next commit tries again; the first failure is said once, and so is the
    // recovery.
    [[nodiscard]] bool Commit();
    // The last commit: waits up to `wait` for a file another program holds, says which keys
    // could not be saved, and closes the file. The destructor does this with kExitWait.
    bool Close(std::chrono::milliseconds wait);

    static constexpr std::chrono::milliseconds kExitWait{2000};
    // How long opening waits for a file another program has locked.
    static constexpr std::chrono::milliseconds kOpenWait{1000};

    bool persistent() const { return db_ != nullptr; }
    // Read from a file that cannot be written: the values are the file's, changes stay in memory.
    bool readOnly() const { return readOnly_; }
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
    // `readOnlyQuery` empty: open for reading and writing (creating the file); otherwise open
    // read-only through a URI with this query ("mode=ro", "immutable=1"), load and close.
    bool OpenFile(const std::filesystem::path& file, std::string_view readOnlyQuery, std::string& error);
    bool OpenReadOnly(const std::filesystem::path& file);
    bool WritePending();
    void Say(std::string_view line) const;
    void CloseFile();

    Map values_;
    std::vector<Map::value_type*> pending_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    std::filesystem::path file_;
    std::ostream* messages_ = nullptr;
    bool reportedFailure_ = false;
    bool readOnly_ = false;
};

class PrefStore::Snapshot {
    friend class PrefStore;
    Map values_;
};

}  // namespace eng
