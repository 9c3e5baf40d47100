#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/prefs/PrefStore.h"
#include "tests/support/KilledChild.h"
#include "tests/support/TestEngine.h"

using eng::PrefStore;
namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        char tmpl[] = "/tmp/stormdrop-prefs-XXXXXX";
        path = mkdtemp(tmpl);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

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

void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<fs::path> BrokenFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.sqlite3.broken-", 0) == 0) out.push_back(e.path());
    return out;
}

long Lines(const std::ostringstream& s) {
    std::string text = s.str();
    return std::count(text.begin(), text.end(), '\n');
}

}  // namespace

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
    TempDir dir;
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
    TempDir dir;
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
    TempDir dir;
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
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
    TempDir dir;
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
    TempDir dir;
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
    TempDir dir;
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
