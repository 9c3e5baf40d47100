#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/prefs/PrefStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

using eng::PrefStore;
namespace fs = std::filesystem;

namespace {

// Counts what is really in the file, through a second connection that sees committed rows only. If
// the file or the table cannot be read, the statement stays null, the step gives no row and the
// result is -1, which no expected count equals.
int CountRows(const fs::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr);
    int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    sqlite3_finalize(st);
    sqlite3_close(db);
    return n;
}

// Runs SQL on the file behind the store's back, creating the file if there is none. ASSERT leaves
// just this function, so a caller carries on after a failure, though the test is already marked as
// failed.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    // Searching backwards from position 0 can match only at the start, so rfind serves as a
    // "starts with" test.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0) out.push_back(e.path());
    return out;
}

// Counts newline characters, so a message counts once it is ended by one; text after the last
// newline is not included.
long Lines(const std::ostringstream& s) {
    std::string text = s.str();
    return std::count(text.begin(), text.end(), '\n');
}

}  // namespace

// A getter gives the zero value of its type for a key it cannot serve, so callers cannot tell an
// absent key from a stored 0 or empty string.
TEST(PrefStore, AbsentKeysAndTypedReads) {
    auto store = PrefStore::InMemory();
    EXPECT_EQ(store->GetInt("TotalMoney"), 0);
    EXPECT_EQ(store->GetFloat("AudioVolume"), 0.0f);
    EXPECT_EQ(store->GetString("Name"), "");

    store->SetInt("TotalMoney", -5);
    store->SetFloat("AudioVolume", 0.25f);
    store->SetString("Name", "Ada");
    EXPECT_EQ(store->GetInt("TotalMoney"), -5);
    EXPECT_EQ(store->GetFloat("AudioVolume"), 0.25f);
    EXPECT_EQ(store->GetString("Name"), "Ada");

    // Read as another type: absent. Written as another type: the new type wins.
    EXPECT_EQ(store->GetFloat("TotalMoney"), 0.0f);
    EXPECT_EQ(store->GetString("TotalMoney"), "");
    EXPECT_EQ(store->GetInt("Name"), 0);
    store->SetString("TotalMoney", "lots");
    EXPECT_EQ(store->GetInt("TotalMoney"), 0);
    EXPECT_EQ(store->GetString("TotalMoney"), "lots");
}

TEST(PrefStore, ValuesSurviveReopeningExactly) {
    testsupport::TempFolder dir("prefs");
    std::ostringstream msg;
    {
        auto store = PrefStore::Open(dir.path, msg);
        ASSERT_TRUE(store->persistent()) << msg.str();
        store->SetInt("Max", INT32_MAX);
        store->SetInt("Min", INT32_MIN);
        store->SetFloat("Third", 1.0f / 3.0f);
        store->SetString("Name", std::string("Zo\xC3\xAB \0 x", 8));  // UTF-8 and an embedded NUL
        store->SetString("Character12", "");
        EXPECT_TRUE(store->Commit());
    }
    auto store = PrefStore::Open(dir.path, msg);
    EXPECT_EQ(store->GetInt("Max"), INT32_MAX);
    EXPECT_EQ(store->GetInt("Min"), INT32_MIN);
    EXPECT_EQ(store->GetFloat("Third"), 1.0f / 3.0f);
    EXPECT_EQ(store->GetString("Name"), std::string("Zo\xC3\xAB \0 x", 8));
    EXPECT_TRUE(msg.str().empty()) << msg.str();
}

TEST(PrefStore, UnchangedWritesAreNotRewritten) {
    testsupport::TempFolder dir("prefs");
    std::ostringstream msg;
    auto store = PrefStore::Open(dir.path, msg);
    store->SetString("GameModeName", "Solo");
    store->SetInt("GameMode", 2);
    EXPECT_EQ(store->pendingCount(), 2u);
    store->SetInt("GameMode", 3);
    EXPECT_EQ(store->pendingCount(), 2u) << "one pending write per key";
    ASSERT_TRUE(store->Commit());
    store->SetString("GameModeName", "Solo");
    store->SetInt("GameMode", 3);
    EXPECT_EQ(store->pendingCount(), 0u);
    store->SetFloat("AudioVolume", 1.0f);
    store->SetFloat("AudioVolume", 1.0f);
    EXPECT_EQ(store->pendingCount(), 1u);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(CountRows(dir.path / "prefs.sqlite3"), 3);
}

TEST(PrefStore, RowsThatDoNotMatchTheirTypeReadAsAbsent) {
    testsupport::TempFolder dir("prefs");
    fs::path file = dir.path / "prefs.sqlite3";
    Exec(file,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type IN ('int','float','string')), value);"
         "INSERT INTO prefs VALUES('Good', 'int', 7), ('TextInt', 'int', 'seven'), ('Huge', 'int', 9999999999),"
         "('Vol', 'float', 1), ('Blob', 'string', x'00ff'), ('Far', 'float', 1e300), ('FarDown', 'float', -1e300),"
         "('Edge', 'float', 3.4e38);");
    std::ostringstream msg;
    auto store = PrefStore::Open(dir.path, msg);
    EXPECT_EQ(store->GetInt("Good"), 7);
    EXPECT_EQ(store->GetInt("TextInt"), 0);
    EXPECT_EQ(store->GetInt("Huge"), 0) << "outside 32 bits";
    EXPECT_EQ(store->GetFloat("Vol"), 1.0f);
    EXPECT_EQ(store->GetFloat("Far"), 0.0f) << "outside 32-bit floats";
    EXPECT_EQ(store->GetFloat("FarDown"), 0.0f);
    EXPECT_FLOAT_EQ(store->GetFloat("Edge"), 3.4e38f);
    EXPECT_EQ(store->GetString("Blob"), "");
}

TEST(PrefStore, ARestoredSnapshotReadsAsItDidAndIsSaved) {
    testsupport::TempFolder dir("prefs");
    std::ostringstream msg;
    auto asSaved = [](const PrefStore& store) {
        EXPECT_EQ(store.GetInt("Tutorial"), 1);
        EXPECT_EQ(store.GetInt("TotalPoints"), 40);
        EXPECT_EQ(store.GetString("Name"), "Ada");
        EXPECT_EQ(store.GetFloat("Name"), 0.0f);
        EXPECT_EQ(store.GetFloat("AudioVolume"), 0.5f);
        // Written first after the snapshot: absent again, whatever their type.
        EXPECT_EQ(store.GetInt("TotalMoney"), 0);
        EXPECT_EQ(store.GetFloat("Sensitivity"), 0.0f);
        EXPECT_EQ(store.GetString("GameModeName"), "");
    };
    {
        auto store = PrefStore::Open(dir.path, msg);
        ASSERT_TRUE(store->persistent()) << msg.str();
        store->SetInt("Tutorial", 1);
        store->SetInt("TotalPoints", 40);
        store->SetString("Name", "Ada");
        store->SetFloat("AudioVolume", 0.5f);
        ASSERT_TRUE(store->Commit());
        const PrefStore::Snapshot save = store->TakeSnapshot();
        // A match's worth of changes: points earned, a key written as another type, new keys.
        store->SetInt("TotalPoints", 140);
        store->SetFloat("Name", 2.0f);
        store->SetInt("TotalMoney", 9);
        store->SetFloat("Sensitivity", 3.0f);
        store->SetString("GameModeName", "Duos");
        ASSERT_TRUE(store->Commit());

        store->Restore(save);
        EXPECT_EQ(store->pendingCount(), 5u) << "what did not change is not written again";
        asSaved(*store);
        ASSERT_TRUE(store->Commit());
    }
    auto reopened = PrefStore::Open(dir.path, msg);
    asSaved(*reopened);
    EXPECT_TRUE(msg.str().empty()) << msg.str();
}

TEST(PrefStore, DamagedFilesAreMovedAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << "this is not a database, just text\n"; }},
        {"wrong table",
         [](const fs::path& f) { Exec(f, "CREATE TABLE prefs(k TEXT); INSERT INTO prefs VALUES('x');"); }},
        {"corrupted pages",
         [](const fs::path& f) {
             Exec(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                     "CREATE TABLE filler(x); INSERT INTO filler VALUES(randomblob(20000));");
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(4096);  // page 2: the header of the prefs table
             std::string junk(3000, '\x5a');
             io.write(junk.data(), static_cast<std::streamsize>(junk.size()));
         }},
        // Every page sound, but a row's key no longer the one its index holds: a commit to
        // "Coins" found the index entry and updated the other row. (The fuzzer found this.)
        {"a key index that disagrees with its rows",
         [](const fs::path& f) {
             Exec(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                     "INSERT INTO prefs VALUES('Coins', 'int', 250);");
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             std::string page(4096, '\0');
             io.seekg(4096);  // page 2: the table's rows (page 3 is the key index)
             io.read(page.data(), static_cast<std::streamsize>(page.size()));
             const size_t at = page.find("Coins");
             ASSERT_NE(at, std::string::npos);
             io.seekp(static_cast<std::streamoff>(4096 + at + 4));
             io.put('-');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder dir("prefs");
        fs::path file = dir.path / "prefs.sqlite3";
        c.damage(file);
        std::ostringstream msg;
        auto store = PrefStore::Open(dir.path, msg);
        EXPECT_TRUE(store->persistent());
        EXPECT_EQ(BrokenFiles(dir.path).size(), 1u);
        EXPECT_NE(msg.str().find("damaged"), std::string::npos) << msg.str();
        EXPECT_EQ(Lines(msg), 1) << "one line";
        store->SetInt("TotalMoney", 12);
        ASSERT_TRUE(store->Commit());
        EXPECT_EQ(PrefStore::Open(dir.path, msg)->GetInt("TotalMoney"), 12);
    }
}

TEST(PrefStore, AnUnusableFolderFallsBackToMemory) {
    testsupport::TempFolder dir("prefs");
    fs::path blocker = dir.path / "file";
    std::ofstream(blocker) << "x";
    std::ostringstream msg;
    auto store = PrefStore::Open(blocker / "sub", msg);  // a folder under a plain file
    EXPECT_FALSE(store->persistent());
    EXPECT_EQ(Lines(msg), 1);
    store->SetInt("TotalMoney", 3);
    EXPECT_EQ(store->GetInt("TotalMoney"), 3);
    EXPECT_TRUE(store->Commit());
}

TEST(PrefStore, TheEngineCommitsAtTheEndOfEachFrame) {
    testsupport::TempFolder dir("prefs");
    std::ostringstream msg;
    testsupport::TestEngine t(1, PrefStore::Open(dir.path, msg));
    t.Load();
    t.prefs().SetInt("Tutorial", 1);
    EXPECT_EQ(t.prefs().pendingCount(), 1u);
    t.Step();
    EXPECT_EQ(t.prefs().pendingCount(), 0u);
    EXPECT_EQ(CountRows(dir.path / "prefs.sqlite3"), 1);
}

// A real child process writes a key, finishes a frame and is killed without warning.
TEST(PrefStore, AFinishedFrameSurvivesSigkill) {
    testsupport::TempFolder dir("prefs");
    ASSERT_TRUE(testsupport::RunThenKill([&] {
        std::ostringstream msg;
        testsupport::TestEngine t(1, PrefStore::Open(dir.path, msg));
        t.Load();
        t.prefs().SetInt("TotalMoney", 1234);
        t.prefs().SetString("Name", "Killed");
        t.Step();
    }));

    std::ostringstream msg;
    auto store = PrefStore::Open(dir.path, msg);
    EXPECT_EQ(store->GetInt("TotalMoney"), 1234);
    EXPECT_EQ(store->GetString("Name"), "Killed");
    EXPECT_TRUE(msg.str().empty()) << msg.str();
}

namespace {

// Another program's connection to the store's file, holding its write lock until released.
struct OtherWriter {
    sqlite3* db = nullptr;
    // BEGIN IMMEDIATE takes the write lock at once; a plain BEGIN would take none until the first
    // statement that needs it.
    OtherWriter(const fs::path& file, const char* begin = "BEGIN IMMEDIATE") {
        sqlite3_open(file.c_str(), &db);
        EXPECT_EQ(sqlite3_exec(db, begin, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // May be called more than once: db is null afterwards, the rollback is then skipped and
    // closing a null connection does nothing. The destructor relies on this after an explicit
    // release.
    void Release() {
        if (db) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    ~OtherWriter() { Release(); }
};

// SQLite's own sign that a connection is waiting for a lock: its busy handler sleeps through
// the file system layer. While a watch lives it is that layer for every connection opened,
// passing everything on to the real one and counting the sleeps, so a test can tell that a
// commit waited (or that it did not) without looking at a clock. Make it before the stores
// and writers it watches; one at a time.
class SleepWatch {
public:
    SleepWatch() : real_(sqlite3_vfs_find(nullptr)), watching_(*real_) {
        watching_.zName = "stormdrop-sleep-watch";
        watching_.pNext = nullptr;
        watching_.xSleep = &Sleep;
        current_ = this;
        sqlite3_vfs_register(&watching_, 1);
    }
    ~SleepWatch() {
        sqlite3_vfs_unregister(&watching_);
        current_ = nullptr;
    }
    SleepWatch(const SleepWatch&) = delete;
    SleepWatch& operator=(const SleepWatch&) = delete;
    int sleeps() const { return sleeps_.load(); }
    // Runs on the waiting connection's thread, the first time it sleeps, before it does.
    std::function<void()> onFirstSleep;

private:
    static int Sleep(sqlite3_vfs*, int microseconds) {
        SleepWatch& w = *current_;
        if (w.sleeps_.fetch_add(1) == 0 && w.onFirstSleep) w.onFirstSleep();
        return w.real_->xSleep(w.real_, microseconds);
    }

    inline static SleepWatch* current_ = nullptr;
    sqlite3_vfs* real_;
    sqlite3_vfs watching_;
    std::atomic<int> sleeps_{0};
};

// Tests run as root on some machines, and root writes through any permission bits; drop
// that override for the scope, so read-only files and folders are read-only here too.
struct PermissionsApply {
    // Process id 0 means the calling thread, so the drop applies to the thread that makes this
    // object.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    // Version 3 of the interface spreads the capability bits over two 32-bit words, hence two
    // elements.
    __user_cap_data_struct saved[2]{};
    PermissionsApply() {
        syscall(SYS_capget, &header, saved);
        __user_cap_data_struct lowered[2] = {saved[0], saved[1]};
        // The quotient picks the word and the remainder the bit: CAP_FOWNER is 3, so bit 3 of word
        // 0. Only the effective set is cleared; the permitted set stays, and that is what allows
        // the destructor to raise the capabilities again.
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        syscall(SYS_capset, &header, lowered);
    }
    ~PermissionsApply() { syscall(SYS_capset, &header, saved); }
};

}  // namespace

TEST(PrefStore, ABusyFileNeverStallsACommit) {
    SleepWatch watch;
    testsupport::TempFolder dir("prefs");
    const fs::path file = dir.path / "prefs.sqlite3";
    std::ostringstream msg;
    auto store = PrefStore::Open(dir.path, msg);
    store->SetInt("TotalMoney", 1);
    ASSERT_TRUE(store->Commit());
    {
        OtherWriter other(file);
        // Forty frames' commits, none of which may wait for the lock SQLite's way.
        for (int frame = 0; frame < 40; ++frame) {
            store->SetInt("TotalMoney", 2 + frame);
            store->SetString("Name", "Busy");
            EXPECT_FALSE(store->Commit());
        }
        EXPECT_EQ(watch.sleeps(), 0) << "a commit waited";
        EXPECT_EQ(store->pendingCount(), 2u) << "the changed keys are kept";
        EXPECT_EQ(Lines(msg), 1) << msg.str();
        EXPECT_NE(msg.str().find("in use by another program"), std::string::npos) << msg.str();
        EXPECT_EQ(msg.str().find("rollback"), std::string::npos) << msg.str();
    }
    EXPECT_TRUE(store->Commit()) << "the lock is gone: the kept keys are written";
    EXPECT_EQ(Lines(msg), 2);
    EXPECT_NE(msg.str().find("works again"), std::string::npos) << msg.str();
    store.reset();
    std::ostringstream again;
    auto reopened = PrefStore::Open(dir.path, again);
    EXPECT_EQ(reopened->GetInt("TotalMoney"), 41);
    EXPECT_EQ(reopened->GetString("Name"), "Busy");
}

TEST(PrefStore, ClosingWaitsABoundedTimeThenNamesWhatIsLost) {
    SleepWatch watch;
    testsupport::TempFolder dir("prefs");
    const fs::path file = dir.path / "prefs.sqlite3";
    {
        // The lock goes away while the store waits on the way out: everything is saved.
        std::ostringstream msg;
        auto store = PrefStore::Open(dir.path, msg);
        OtherWriter other(file);
        store->SetInt("Tutorial", 1);
        EXPECT_FALSE(store->Commit());
        watch.onFirstSleep = [&] { other.Release(); };
        EXPECT_TRUE(store->Close(std::chrono::seconds(5)));
        EXPECT_GE(watch.sleeps(), 1) << "it waited for the lock to go";
        EXPECT_EQ(msg.str().find("lost"), std::string::npos) << msg.str();
    }
    {
        // It stays: the store gives up after the wait and says which keys did not make it.
        std::ostringstream msg;
        auto store = PrefStore::Open(dir.path, msg);
        EXPECT_EQ(store->GetInt("Tutorial"), 1);
        OtherWriter other(file);
        store->SetInt("TotalMoney", 5);
        store->SetString("Name", "Gone");
        EXPECT_FALSE(store->Close(std::chrono::milliseconds(100)));
        const std::string said = msg.str();
        EXPECT_NE(said.find("could not save 2 changed keys"), std::string::npos) << said;
        EXPECT_NE(said.find("TotalMoney"), std::string::npos) << said;
        EXPECT_NE(said.find("Name"), std::string::npos) << said;
    }
}

TEST(PrefStore, AFileThatCannotBeWrittenIsStillRead) {
    struct Case {
        const char* what;
        std::function<void(const fs::path& dir, const fs::path& file)> lock;
        std::function<void(const fs::path& dir, const fs::path& file)> unlock;
    } cases[] = {
        {"a read-only file", [](const fs::path&, const fs::path& f) { fs::permissions(f, fs::perms::owner_read); },
         [](const fs::path&, const fs::path& f) { fs::permissions(f, fs::perms::owner_all); }},
        {"a read-only folder",
         [](const fs::path& d, const fs::path&) {
             fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
         },
         [](const fs::path& d, const fs::path&) { fs::permissions(d, fs::perms::owner_all); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder dir("prefs");
        const fs::path file = dir.path / "prefs.sqlite3";
        {
            std::ostringstream msg;
            auto store = PrefStore::Open(dir.path, msg);
            store->SetInt("Tutorial", 1);
            store->SetString("Name", "Kept");
        }
        const auto before = fs::file_size(file);
        c.lock(dir.path, file);
        {
            PermissionsApply permissions;
            std::ostringstream msg;
            auto store = PrefStore::Open(dir.path, msg);
            EXPECT_TRUE(store->readOnly());
            EXPECT_EQ(store->GetInt("Tutorial"), 1) << "the player does not start over";
            EXPECT_EQ(store->GetString("Name"), "Kept");
            EXPECT_EQ(Lines(msg), 1) << msg.str();
            EXPECT_NE(msg.str().find("progress will not be saved"), std::string::npos) << msg.str();
            store->SetInt("TotalMoney", 9);
            EXPECT_TRUE(store->Commit());
            EXPECT_EQ(store->GetInt("TotalMoney"), 9) << "play goes on from memory";
            store.reset();
            EXPECT_EQ(Lines(msg), 1) << msg.str();
        }
        c.unlock(dir.path, file);
        EXPECT_EQ(fs::file_size(file), before);
        // Nothing was written, and nothing was left behind that keeps the store read-only once
        // the file can be written again.
        PermissionsApply permissions;
        std::ostringstream msg;
        auto store = PrefStore::Open(dir.path, msg);
        EXPECT_EQ(store->GetInt("TotalMoney"), 0);
        EXPECT_FALSE(store->readOnly()) << msg.str();
        store->SetInt("TotalMoney", 10);
        EXPECT_TRUE(store->Commit()) << msg.str();
        EXPECT_TRUE(msg.str().empty()) << msg.str();
    }
}

TEST(PrefStore, AFileLockedAtStartIsStillRead) {
    testsupport::TempFolder dir("prefs");
    const fs::path file = dir.path / "prefs.sqlite3";
    // Another program's store in the rollback-journal mode, held exclusively: not even a
    // reader gets in while it lasts.
    Exec(file, "PRAGMA journal_mode=DELETE;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
               "INSERT INTO prefs VALUES('Tutorial', 'int', 1);");
    OtherWriter other(file, "BEGIN EXCLUSIVE");
    std::ostringstream msg;
    auto store = PrefStore::Open(dir.path, msg);
    EXPECT_TRUE(store->readOnly());
    EXPECT_EQ(store->GetInt("Tutorial"), 1);
    EXPECT_EQ(Lines(msg), 1) << msg.str();
    EXPECT_NE(msg.str().find("progress will not be saved"), std::string::npos) << msg.str();
}

TEST(PrefStore, AReadOnlyFileIsReadWithItsJournal) {
    testsupport::TempFolder dir("prefs");
    const fs::path file = dir.path / "prefs.sqlite3";
    { std::ostringstream msg; PrefStore::Open(dir.path, msg)->SetInt("Tutorial", 1); }
    // A run that ended without folding its journal into the file (killed, say): the last
    // frames are in prefs.sqlite3-wal alone.
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &writer), SQLITE_OK);
    sqlite3_wal_autocheckpoint(writer, 0);
    ASSERT_EQ(sqlite3_exec(writer, "INSERT INTO prefs VALUES('TotalMoney', 'int', 77)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    ASSERT_GT(fs::file_size(dir.path / "prefs.sqlite3-wal"), 0u);
    fs::permissions(file, fs::perms::owner_read);
    {
        PermissionsApply permissions;
        std::ostringstream msg;
        auto store = PrefStore::Open(dir.path, msg);
        EXPECT_TRUE(store->readOnly()) << msg.str();
        EXPECT_EQ(store->GetInt("TotalMoney"), 77) << "the journal's frames are read too";
    }
    sqlite3_close(writer);
    fs::permissions(file, fs::perms::owner_all);
}
