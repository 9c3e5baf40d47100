#include "platform/prefs/PrefStore.h"

#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <system_error>

namespace eng {

namespace {
// GetString returns a reference, so the answer for an absent key must outlive the call.
const std::string kEmpty;

// These words go into the type column. They must match both the table's CHECK list and the
// comparisons in OpenFile, or rows are refused on writing or skipped on loading.
const char* TypeName(PrefStore::Type t) {
    switch (t) {
        case PrefStore::Type::Int: return "int";
        case PrefStore::Type::Float: return "float";
        case PrefStore::Type::String: return "string";
    }
    return "int";
}

// True for the errors that mean "this file is not a sound database", as opposed to "this
// folder cannot be used".
bool IsDamage(int code) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff = 11, SQLITE_CORRUPT.
    // SQLITE_ERROR counts as damage because a `prefs` table without the expected columns fails
    // that way when the statements are prepared.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH || primary == SQLITE_CONSTRAINT;
}

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// "file:" URI of a path, for opening with URI parameters.
std::string FileUri(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        // A raw '?' or '#' would end the path part of the URI, so everything outside this plain
        // set is escaped: "a b?" becomes "a%20b%3F". The unsigned char keeps bytes above 127 from
        // giving a negative index into `hex`.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("/._-~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}
}  // namespace

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::unique_ptr<PrefStore>(new PrefStore); }

// Every path returns a store, never null; trouble is only reported to `messages`. The stream must
// outlive the store, since the pointer is kept and the destructor may still write to it.
std::unique_ptr<PrefStore> PrefStore::Open(const std::filesystem::path& folder, std::ostream& messages) {
    std::unique_ptr<PrefStore> store(new PrefStore);
    store->messages_ = &messages;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder, ec)) {
        messages << "Save data: cannot use the folder " << folder.string()
                 << "; progress will not be kept after this run.\n";
        return store;
    }
    const std::filesystem::path file = folder / "prefs.sqlite3";
    std::string error;
    if (store->OpenFile(file, {}, error)) return store;
    // OpenFile signals damage through this exact text, so the two must change together. Any other
    // error leaves the file where it is.
    if (error == "damaged") {
        // Keep the damaged file (and its journal) for inspection, then start afresh.
        auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
        std::filesystem::path aside = file;
        aside += ".broken-" + std::to_string(now);
        // A second damaged file within the same second must not replace the first: after
        // ".broken-100" comes ".broken-100-1".
        for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
            aside = file;
            aside += ".broken-" + std::to_string(now) + "-" + std::to_string(n);
        }
        std::filesystem::rename(file, aside, ec);
        if (!ec) {
            // SQLite finds a journal by the database's name plus these suffixes. Moving them along
            // keeps the set-aside copy complete and keeps an old journal away from the fresh file.
            for (const char* suffix : {"-wal", "-shm"}) {
                std::filesystem::path side = file;
                side += suffix;
                std::filesystem::path sideAside = aside;
                sideAside += suffix;
                std::error_code ignore;
                if (std::filesystem::exists(side, ignore)) std::filesystem::rename(side, sideAside, ignore);
            }
            messages << "Save data: " << file.string() << " was damaged; kept it as " << aside.string()
                     << " and started a fresh store.\n";
            // The failed attempt may have loaded some rows before it met the damage; they must not
            // leak into the fresh store.
            store->values_.clear();
            if (store->OpenFile(file, {}, error)) return store;
        }
    } else if (std::filesystem::exists(file, ec) && store->OpenReadOnly(file)) {
        // Read-only, or held by another program past the wait: the progress on disk is the
        // player's, so play on from it rather than from nothing.
        messages << "Save data: cannot write " << file.string() << " (" << error
                 << "); playing on from what it holds, but progress will not be saved after this run.\n";
        return store;
    }
    messages << "Save data: cannot write " << file.string() << " (" << error
             << "); progress will not be kept after this run.\n";
    store->CloseFile();
    return store;
}

// Loads the values and then drops the connection, so on success the store holds the saved progress
// but has no file to write to.
bool PrefStore::OpenReadOnly(const std::filesystem::path& file) {
    // "immutable=1" reads the database file alone: no locks, and no journal files made beside
    // it (a read-only shared-memory file left there would keep the store read-only after the
    // file is writable again). Only a journal holding frames not yet in the file (a killed run)
    // needs "mode=ro", which reads it through the shared-memory file.
    std::filesystem::path wal = file;
    wal += "-wal";
    std::error_code ec;
    const auto journal = std::filesystem::file_size(wal, ec);
    // A missing journal sets `ec` and returns a huge size, so the size means something only when
    // `ec` is clear.
    const bool pendingJournal = !ec && journal > 0;
    const std::string_view first = pendingJournal ? "mode=ro" : "immutable=1";
    // The other mode is the fallback. "mode=ro" can fail where the shared-memory file cannot be
    // made; "immutable=1" then still reads the main file, without the journal's frames.
    const std::string_view second = pendingJournal ? "immutable=1" : "mode=ro";
    std::string error;
    for (std::string_view query : {first, second}) {
        if (OpenFile(file, query, error)) {
            readOnly_ = true;
            CloseFile();
            return true;
        }
        // Rows read before the failure must not mix with those of the next attempt.
        values_.clear();
    }
    return false;
}

bool PrefStore::OpenFile(const std::filesystem::path& file, std::string_view readOnlyQuery, std::string& error) {
    CloseFile();
    file_ = file;
    const bool writable = readOnlyQuery.empty();
    const std::string name = writable ? file.string() : FileUri(file) + "?" + std::string(readOnlyQuery);
    int rc = sqlite3_open_v2(name.c_str(), &db_,
                             writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
    auto fail = [&](int code) {
        error = IsDamage(code) ? "damaged" : (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        CloseFile();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);
    if (writable && sqlite3_db_readonly(db_, "main") == 1) {
        error = "read-only";
        CloseFile();
        return false;
    }
    // Opening may wait a moment for another program; commits during play never do.
    sqlite3_busy_timeout(db_, static_cast<int>(kOpenWait.count()));
    sqlite3_extended_result_codes(db_, 1);

    // WAL with synchronous=NORMAL: a committed frame survives the process being killed; only a
    // power cut can lose the last commits, and it never corrupts the file.
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY,"
        " type TEXT NOT NULL CHECK(type IN ('int','float','string')), value);";
    rc = writable ? sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) : SQLITE_OK;
    if (rc != SQLITE_OK) return fail(rc);

    // A file can open and still be damaged inside; check before trusting a single value. The
    // whole check, not the quick one: a key index that disagrees with its rows would send a
    // commit's update to another key's row, and the quick check does not compare the two.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    rc = sqlite3_step(check);
    bool ok = rc == SQLITE_ROW && std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) return fail(rc == SQLITE_ROW ? SQLITE_CORRUPT : rc);

    sqlite3_stmt* read = nullptr;
    rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &read, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    while ((rc = sqlite3_step(read)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(read, 0);
        const unsigned char* t = sqlite3_column_text(read, 1);
        if (!k || !t) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(read, 0)));
        std::string_view type(reinterpret_cast<const char*>(t));
        int storage = sqlite3_column_type(read, 2);
        Value v;
        // A row whose value does not fit its declared type is treated as absent.
        if (type == "int" && storage == SQLITE_INTEGER) {
            sqlite3_int64 i = sqlite3_column_int64(read, 2);
            if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) continue;
            v.type = Type::Int;
            v.i = static_cast<int32_t>(i);
        } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
            // A double past the float's range would read as infinity (NaN fails the test too).
            const double d = sqlite3_column_double(read, 2);
            if (!(std::fabs(d) <= std::numeric_limits<float>::max())) continue;
            v.type = Type::Float;
            v.f = static_cast<float>(d);
        } else if (type == "string" && storage == SQLITE_TEXT) {
            v.type = Type::String;
            v.s.assign(reinterpret_cast<const char*>(sqlite3_column_text(read, 2)),
                       static_cast<size_t>(sqlite3_column_bytes(read, 2)));
        } else {
            continue;
        }
        values_.insert_or_assign(std::move(key), std::move(v));
    }
    sqlite3_finalize(read);
    if (rc != SQLITE_DONE) return fail(rc);
    if (!writable) return true;

    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
                            " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                            -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(db_, 0);
    return true;
}

// The statement goes first: sqlite3_close_v2 keeps a connection alive while statements on it
// remain. Nulling both makes repeated calls harmless. The map and the queue are not touched.
void PrefStore::CloseFile() {
    if (upsert_) sqlite3_finalize(upsert_);
    upsert_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

PrefStore::~PrefStore() { Close(kExitWait); }

// Unlike a commit during play, this waits up to `wait` for another program's lock. False means
// changes were lost. The values stay readable afterwards, but later sets have no file to go to.
bool PrefStore::Close(std::chrono::milliseconds wait) {
    bool saved = true;
    if (db_) {
        sqlite3_busy_timeout(db_, static_cast<int>(wait.count()));
        saved = Commit();
        if (!saved) {
            std::string keys;
            // Names at most eight keys: with ten pending, eight are listed, followed by ", ...".
            for (size_t i = 0; i < pending_.size() && i < 8; ++i) keys += (i ? ", " : "") + pending_[i]->first;
            if (pending_.size() > 8) keys += ", ...";
            Say("Save data: could not save " + std::to_string(pending_.size()) + " changed keys (" + keys + ") to " +
                file_.string() + "; they are lost.");
        }
    }
    // Unsaved entries are unmarked as well. With the queue emptied, a flag left set would make
    // MarkPending ignore that entry from then on.
    for (auto* e : pending_) e->second.pending = false;
    pending_.clear();
    CloseFile();
    return saved;
}

void PrefStore::Say(std::string_view line) const {
    if (messages_) *messages_ << line << "\n";
}

const PrefStore::Value* PrefStore::Find(std::string_view key, Type type) const {
    auto it = values_.find(key);
    // A key held under another type counts as absent: after SetString("a", "5"), GetInt("a") gives
    // 0.
    if (it == values_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

int PrefStore::GetInt(std::string_view key) const {
    const Value* v = Find(key, Type::Int);
    return v ? v->i : 0;
}

float PrefStore::GetFloat(std::string_view key) const {
    const Value* v = Find(key, Type::Float);
    return v ? v->f : 0.0f;
}

const std::string& PrefStore::GetString(std::string_view key) const {
    const Value* v = Find(key, Type::String);
    return v ? v->s : kEmpty;
}

// The flag keeps an entry in the queue once, so ten sets between two commits write one row with
// the last value. Keeping the address requires a map whose entries stay in place as it grows.
void PrefStore::MarkPending(Map::value_type& entry) {
    if (entry.second.pending) return;
    entry.second.pending = true;
    pending_.push_back(&entry);
}

void PrefStore::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    // Setting the same value again costs no write. A new key is queued even for 0, and so is a key
    // whose type changes.
    if (it != values_.end() && it->second.type == Type::Int && it->second.i == value) return;
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second.type = Type::Int;
    it->second.i = value;
    it->second.s.clear();
    MarkPending(*it);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    auto it = values_.find(key);
    // Bitwise comparison: a NaN written twice is still "unchanged", and 0.0 differs from -0.0.
    if (it != values_.end() && it->second.type == Type::Float &&
        std::memcmp(&it->second.f, &value, sizeof value) == 0)
        return;
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second.type = Type::Float;
    it->second.f = value;
    it->second.s.clear();
    MarkPending(*it);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second.type == Type::String && it->second.s == value) return;
    if (it == values_.end()) it = values_.emplace(std::string(key), Value{}).first;
    it->second.type = Type::String;
    it->second.s.assign(value);
    MarkPending(*it);
}

PrefStore::Snapshot PrefStore::TakeSnapshot() const {
    Snapshot snapshot;
    snapshot.values_ = values_;
    return snapshot;
}

void PrefStore::Restore(const Snapshot& snapshot) {
    // The setters leave a key that already holds the value alone, so only what changed since
    // the snapshot is written again.
    auto put = [this](const std::string& key, const Value& v) {
        switch (v.type) {
            case Type::Int: SetInt(key, v.i); break;
            case Type::Float: SetFloat(key, v.f); break;
            case Type::String: SetString(key, v.s); break;
        }
    };
    // A key the snapshot lacks gets its type's zero, which every typed read takes for absent.
    for (const auto& [key, v] : values_)
        if (!snapshot.values_.contains(key)) put(key, Value{v.type});
    for (const auto& [key, v] : snapshot.values_) put(key, v);
}

bool PrefStore::Commit() {
    if (pending_.empty()) return true;
    // On failure the queue and its flags stay as they are, so the next Commit tries every change
    // again, along with newer ones.
    if (db_ && !WritePending()) return false;
    if (db_ && reportedFailure_) Say("Save data: writing " + file_.string() + " works again; everything is saved.");
    reportedFailure_ = false;
    for (auto* e : pending_) e->second.pending = false;
    pending_.clear();
    return true;
}

// Writes the whole queue or nothing: the first error ends the loop and the transaction is rolled
// back.
bool PrefStore::WritePending() {
    // IMMEDIATE takes the write lock at once, or fails at once when another program holds it.
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (size_t i = 0; rc == SQLITE_OK && i < pending_.size(); ++i) {
        const std::string& key = pending_[i]->first;
        const Value& v = pending_[i]->second;
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        sqlite3_reset(upsert_);
        // SQLITE_STATIC makes SQLite use these bytes without copying them; they stay valid because
        // the map does not change during the loop.
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, TypeName(v.type), -1, SQLITE_STATIC);
        switch (v.type) {
            case Type::Int: sqlite3_bind_int(upsert_, 3, v.i); break;
            // SQLite stores NaN as NULL, which the loader skips, so a saved NaN reads as 0 after a
            // restart.
            case Type::Float: sqlite3_bind_double(upsert_, 3, static_cast<double>(v.f)); break;
            case Type::String:
                sqlite3_bind_text(upsert_, 3, v.s.data(), static_cast<int>(v.s.size()), SQLITE_STATIC);
                break;
        }
        rc = sqlite3_step(upsert_);
        // An INSERT that worked returns SQLITE_DONE; mapping it to SQLITE_OK lets the loop go on.
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    sqlite3_reset(upsert_);
    // The bindings point into map strings that a later set may reallocate, so they are dropped
    // here.
    sqlite3_clear_bindings(upsert_);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    // The reason first: rolling back (only if a transaction began) would replace the message.
    const std::string why = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    // Reports once per run of failures, or repeated commits against a locked file would flood the
    // output. Commit clears the flag after the next success.
    if (!reportedFailure_) {
        if (IsBusy(rc))
            Say("Save data: " + file_.string() +
                " is in use by another program; keeping the changes in memory and saving them when it is free.");
        else
            Say("Save data: writing " + file_.string() + " failed (" + why + "); will try again.");
    }
    reportedFailure_ = true;
    return false;
}

}  // namespace eng
