/*
 * Checks that preferences come back as stored, first for the memory and SQLite stores alike, then
 * for what the SQLite store does with its file. The shared tests are parameterised by a factory
 * and see only the interface. The file tests reach the database through Open() and mostly run in
 * phases: write and close, spoil the file or its folder, reopen, then look at the values, the log
 * messages and the files left in the folder. Closing between phases matters, because it folds
 * SQLite's log into the main file. Where a writer must end without closing, or must lose its
 * privileges, the test forks a child and reads its exit status.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "core/log_capture.h"
#include "core/test_folder.h"
#include "platform/storage/memory_preference_store.h"
#include "platform/storage/sqlite_preference_store.h"

namespace platform {
namespace {

// Gives the whole file unchanged, nul bytes included. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Runs one statement on the file with a connection of its own, as another program would.
void ExecuteOnFile(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    // ASSERT_EQ leaves only this helper, which has to return void for that; the calling test
    // carries on after a failure.
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// ---- Behaviour every store shares ----

struct StoreKind {
    const char* name;
    // Gets the fixture's own folder, so a store with a file starts without one; the memory store
    // ignores it.
    std::function<std::unique_ptr<IPreferenceStore>(const std::filesystem::path& folder)> open;
};

// GoogleTest finds this by argument-dependent lookup and shows the store's name in its output
// instead of the raw bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class PreferenceStoreTest : public ::testing::TestWithParam<StoreKind> {
  protected:
    TestFolder folder_;
    // Declared after folder_, since members are built in order and this one needs the folder's
    // path. Destruction runs the other way, so the store closes its file before the folder object
    // goes.
    std::unique_ptr<IPreferenceStore> store_ = GetParam().open(folder_.Path());
};

// Comparing two PreferenceValues compares the kind held before the value, so 2.0f coming back as
// the integer 2 fails. The nul string needs its length given (3 + 1 + 6 = 10), or it would end at
// "nul". NaN has no place here: it never equals itself, and the stores refuse it.
const PreferenceValue EDGE_VALUES[] = {
    int32_t{0},
    std::numeric_limits<int32_t>::min(),
    std::numeric_limits<int32_t>::max(),
    -1.5f,
    2.0f,  // a float with no fraction must come back a float, not an int
    std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::infinity(),
    std::string(),
    std::string("nul\0inside", 10),
    std::string("\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7"),  // Arabic, as UTF-8
    std::string(100000, 'x'),
};

TEST_P(PreferenceStoreTest, GivesBackExactlyWhatWasStored) {
    for (size_t i = 0; i < std::size(EDGE_VALUES); ++i) {
        const std::string key = "Edge." + std::to_string(i);
        ASSERT_TRUE(store_->Set(key, EDGE_VALUES[i]));
        EXPECT_EQ(store_->Get(key), EDGE_VALUES[i]) << key;
        EXPECT_TRUE(store_->Has(key));
    }
}

TEST_P(PreferenceStoreTest, AbsentKeysGiveTheDefaultButAnEmptyStringIsPresent) {
    EXPECT_EQ(store_->GetInt("DailyBonus.ClaimedRewardIndex", -1), -1);
    EXPECT_EQ(store_->GetFloat("Missing", 0.25f), 0.25f);
    EXPECT_EQ(store_->GetString("DeepLinks.InstallOrigin", "none"), "none");
    EXPECT_FALSE(store_->Has("DeepLinks.InstallOrigin"));

    store_->SetString("DeepLinks.InstallOrigin", "");
    EXPECT_TRUE(store_->Has("DeepLinks.InstallOrigin"));
    EXPECT_EQ(store_->GetString("DeepLinks.InstallOrigin", "none"), "");
}

TEST_P(PreferenceStoreTest, SettingAnotherKindReplacesAndReadingTheOldKindWarns) {
    store_->SetInt("Rater.TryCount", 3);
    store_->SetString("Rater.TryCount", "three");
    // Begun after both writes, so the warning looked for belongs to the read that follows.
    const LogCapture capture;
    EXPECT_EQ(store_->GetInt("Rater.TryCount", 7), 7);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Rater.TryCount' holds string, not int"));
    // The mismatched read gave its default but must not have removed or converted the stored
    // string.
    EXPECT_EQ(store_->GetString("Rater.TryCount"), "three");
}

TEST_P(PreferenceStoreTest, DeleteRemovesOnlyThatKey) {
    store_->SetInt("A", 1);
    store_->SetInt("B", 2);
    store_->Delete("A");
    // Deleting an absent key is no error: in SQLite a DELETE that matches no row still finishes
    // with SQLITE_DONE.
    store_->Delete("NeverThere");
    EXPECT_FALSE(store_->Has("A"));
    EXPECT_EQ(store_->GetInt("B"), 2);
}

TEST_P(PreferenceStoreTest, RefusedValuesAreReportedAndLeaveTheOldValue) {
    store_->SetFloat("Volume", 0.5f);
    const LogCapture capture;
    // SQLite turns a bound NaN into NULL, which the NOT NULL column would reject with a message of
    // its own. The test wants the refusal to name NaN, and 0.5 to stay in place.
    EXPECT_FALSE(store_->SetFloat("Volume", std::nanf("")));
    EXPECT_FALSE(store_->SetInt("", 1));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "NaN as preference 'Volume'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "empty key"));
    EXPECT_EQ(store_->GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(store_->Has(""));
}

// Runs each shared test once per store. The last lambda makes the kind's name the test's suffix,
// so names must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    ::testing::Values(
        StoreKind{"Memory", [](const auto&) { return std::make_unique<MemoryPreferenceStore>(); }},
        StoreKind{"Sqlite",
                  [](const auto& folder) -> std::unique_ptr<IPreferenceStore> {
                      return SqlitePreferenceStore::Open(folder / "preferences.db");
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The SQLite file ----

class SqliteFileTest : public ::testing::Test {
  protected:
    // EXPECT_NE rather than ASSERT_NE, which cannot be used in a function that returns a value;
    // tests that must stop on null assert it again. A call whose result is not kept closes the
    // store at the end of that statement.
    std::unique_ptr<SqlitePreferenceStore> Open() {
        auto store = SqlitePreferenceStore::Open(path_);
        EXPECT_NE(store, nullptr);
        return store;
    }

    TestFolder folder_;
    // The "data" folder does not exist yet: Open() makes it, and a test that puts something there
    // first must create it itself.
    std::filesystem::path path_ = folder_.Path() / "data" / "preferences.db";
};

TEST_F(SqliteFileTest, ValuesSurviveAReopen) {
    {
        auto store = Open();
        store->SetInt("Rater.TryCount", 4);
        store->SetFloat("Music.Volume", 0.75f);
        store->SetString("Economy.Save", R"({"hints":3})");
        store->SetInt("Deleted", 1);
        store->Delete("Deleted");
    }
    // The first store was closed by the scope above, so these values can only come from the disk.
    // Comparing with Get() rather than GetInt() or GetFloat() checks the stored kind too.
    auto store = Open();
    EXPECT_EQ(store->Get("Rater.TryCount"), PreferenceValue(int32_t{4}));
    EXPECT_EQ(store->Get("Music.Volume"), PreferenceValue(0.75f));
    EXPECT_EQ(store->Get("Economy.Save"), PreferenceValue(std::string(R"({"hints":3})")));
    EXPECT_FALSE(store->Has("Deleted"));
}

TEST_F(SqliteFileTest, TwoHandlesOnOneFileAgreeAtOnce) {
    auto writer = Open();
    auto reader = Open();
    writer->SetInt("Rater.ShowDay", 120);
    // Works because each write commits by itself and StatementUse resets the statement when a call
    // returns. A read left unfinished would hold its connection to an old snapshot.
    EXPECT_EQ(reader->GetInt("Rater.ShowDay"), 120);
    reader->Delete("Rater.ShowDay");
    EXPECT_FALSE(writer->Has("Rater.ShowDay"));
}

TEST_F(SqliteFileTest, TheFileIsInWalMode) {
    Open()->SetInt("x", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A writer killed without warning in the middle of its writes must leave a readable file that
// holds every value it had been told was written.
TEST_F(SqliteFileTest, KilledWriterLosesNothingItReportedWritten) {
    // The handle is also closed again before the fork, because an SQLite connection must not be
    // carried into a child process.
    Open();  // creates the folder and the file before the child starts
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        auto store = SqlitePreferenceStore::Open(path_);
        // The number goes into the pipe only after both writes returned true, so a report is a
        // promise that the counter and "Last" are stored. "Last" is written second and never runs
        // ahead of its counter.
        for (int32_t i = 0;; ++i) {
            const std::string key = "Counter." + std::to_string(i % 50);
            if (!store->SetInt(key, i) || !store->SetString("Last", std::to_string(i)))
                _exit(1);
            if (write(reports[1], &i, sizeof i) != sizeof i)
                _exit(1);
        }
    }
    // With the parent's copy of the write end closed, read() returns 0 once the child is dead.
    // Left open, the draining loop below would wait forever.
    close(reports[1]);
    int32_t lastReported = -1;
    // Stops once 300 has been read. By then 301 writes were reported, so each of the 50 counters
    // has been written at least six times.
    for (int32_t next; lastReported < 300 && read(reports[0], &next, sizeof next) == sizeof next;)
        lastReported = next;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports still in the pipe when the child died count as well, so they are drained before
    // anything is compared.
    for (int32_t next; read(reports[0], &next, sizeof next) == sizeof next;)
        lastReported = next;
    close(reports[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own before it was killed";
    ASSERT_GE(lastReported, 300);

    const LogCapture capture;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front().message;
    // Each counter holds at least the last value reported for it; the write after the last report
    // may or may not have landed.
    const int32_t last = std::stoi(store->GetString("Last", "-1"));
    // After a last report of 412 the child may have stored 413 and died before reporting it. It
    // cannot have reached 414, which would need 413 reported first.
    EXPECT_TRUE(last == lastReported || last == lastReported + 1) << last;
    for (int32_t slot = 0; slot < 50; ++slot) {
        // Finds the newest reported number that fell into this slot. With lastReported 312 and
        // slot 20, (312 - 20) % 50 is 42, and 312 - 42 = 270, which is 20 modulo 50. The counter
        // may be higher, since one unreported write can have landed.
        const int32_t reported = lastReported - ((lastReported - slot) % 50 + 50) % 50;
        EXPECT_GE(store->GetInt("Counter." + std::to_string(slot), -1), reported) << slot;
    }
}

TEST_F(SqliteFileTest, AnUnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string garbage =
        "this is not a preference store, just bytes\n" + std::string(5000, '\x7f');
    std::ofstream(path_, std::ios::binary) << garbage;

    const LogCapture capture;
    auto store = Open();
    ASSERT_NE(store, nullptr);
    const std::string path = path_.string();
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "'" + path + "' was unreadable"));
    EXPECT_TRUE(store->SetInt("Fresh", 1));

    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path()))
        if (entry.path().filename().string().starts_with("preferences.db.corrupt-"))
            kept.push_back(entry.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadBytes(kept[0]), garbage);
}

// Files SQLite opens but cannot use: each is kept aside with its companions and a fresh store
// takes its place, so the next start does not fall back to memory again.
TEST_F(SqliteFileTest, AFileSqliteCannotUseIsKeptAsideAndAFreshStoreStarts) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> spoil;
    };
    const Case cases[] = {
        {"valid header, garbage after",
         [](const std::filesystem::path& path) {
             SqlitePreferenceStore::Open(path)->SetString("Economy.Save", std::string(9000, 'x'));
             const std::string header = ReadBytes(path).substr(0, 100);
             // The real header lets the file pass as a database, so the damage shows only when its
             // pages are read. The result is 100 + 16284 = 16384 bytes long.
             std::ofstream(path, std::ios::binary) << header + std::string(16284, '\x5a');
         }},
        {"foreign table of our name",
         [](const std::filesystem::path& path) {
             // Only one of our statements fails on it: the failure must still be seen.
             ExecuteOnFile(path, "CREATE TABLE preferences (key TEXT, setting INTEGER)");
         }},
        {"folder in place of the file",
         [](const std::filesystem::path& path) { std::filesystem::create_directories(path); }},
        {"folder in place of the log",
         [](const std::filesystem::path& path) {
             SqlitePreferenceStore::Open(path)->SetInt("Rater.TryCount", 2);
             // Closing the last connection has removed the log, so its name is free for a folder.
             std::filesystem::create_directories(path.string() + "-wal");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case kept aside; otherwise its files would satisfy the count at
        // the end.
        std::filesystem::remove_all(path_.parent_path());
        std::filesystem::create_directories(path_.parent_path());
        c.spoil(path_);
        {
            const LogCapture capture;
            auto store = Open();
            ASSERT_NE(store, nullptr);
            EXPECT_TRUE(
                capture.Contains(LogLevel::Error, "'" + path_.string() + "' was unreadable"));
            EXPECT_TRUE(store->SetInt("Fresh", 1));
        }
        const LogCapture capture;
        // A second start must find the value in the fresh file and log nothing, which shows that
        // the repair lasts.
        EXPECT_EQ(Open()->GetInt("Fresh"), 1);
        EXPECT_TRUE(capture.Lines().empty());
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path()))
            kept += entry.path().filename().string().starts_with("preferences.db.corrupt-");
        // At least one, not exactly one: companions moved along share the prefix. The folder in
        // place of the log gives two entries, the main file and the "-wal" folder.
        EXPECT_GE(kept, 1);
    }
}

// A file from a newer SQLite (its write format above 2) is read but never written: kept aside,
// its values carried over into the fresh store that replaces it.
TEST_F(SqliteFileTest, AFileSqliteWillNotWriteGivesItsValuesToAFreshStore) {
    Open()->SetInt("result_gdpr", 1);
    std::string bytes = ReadBytes(path_);
    bytes[18] = 3;  // the write format version
    // The read version in the next byte is unchanged, so SQLite still reads the file but opens it
    // read-only.
    std::ofstream(path_, std::ios::binary) << bytes;
    {
        const LogCapture capture;
        // TryOpen succeeds here, but sqlite3_db_readonly reports 1 in a writable folder. Open()
        // then sets the file aside, and its second attempt copies the values over with
        // CopyReadOnly.
        auto store = Open();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "it can be read but not written"));
        EXPECT_EQ(store->GetInt("result_gdpr"), 1);
        EXPECT_TRUE(store->SetInt("Rater.TryCount", 3));
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("result_gdpr"), 1);
    EXPECT_EQ(store->GetInt("Rater.TryCount"), 3);
}

// A main file emptied behind the game's back: SQLite would take it for a new store and delete
// the log beside it. The loss is said, and the log is kept for a look.
TEST_F(SqliteFileTest, AnEmptyFileIsReportedAndItsLogKept) {
    Open();
    // A store closed normally would fold its log into the main file and delete it. The child exits
    // without closing, so the value stays in the log.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqlitePreferenceStore::Open(path_);
        _exit(store && store->SetInt("result_gdpr", 1) ? 0 : 1);  // no close, no checkpoint
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = ReadBytes(path_.string() + "-wal");
    ASSERT_FALSE(log.empty());
    std::filesystem::resize_file(path_, 0);
    {
        const LogCapture capture;
        Open();
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "the file is empty, only its log is left"));
    }
    // Counts only kept logs whose bytes equal those read before the file was emptied, so a log
    // that SQLite had altered would not do.
    int keptLogs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("preferences.db.corrupt-") && name.ends_with("-wal"))
            keptLogs += ReadBytes(entry.path()) == log;
    }
    EXPECT_EQ(keptLogs, 1);

    // This time the store is closed properly and leaves no log, so emptying the file takes the
    // other branch of KeepEmptyFileAside: nothing is moved, and the loss is only logged.
    Open()->SetInt("result_gdpr", 1);
    std::filesystem::resize_file(path_, 0);
    const LogCapture capture;
    EXPECT_EQ(Open()->GetInt("result_gdpr", -1), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "whatever was stored in it is gone"));
}

// A first start killed while making the store leaves at most the half-made file beside it, never
// an empty store that the next start would have to report as lost values.
TEST_F(SqliteFileTest, AStoreIsMadeBesideItsPlaceAndRenamedIn) {
    std::filesystem::create_directories(path_.parent_path());
    const std::string halfMade = path_.string() + ".new";
    std::ofstream(halfMade).flush();  // what a kill during the first start leaves
    {
        const LogCapture capture;
        Open()->SetInt("result_gdpr", 1);
        EXPECT_FALSE(capture.Contains(LogLevel::Error, ""));
        EXPECT_FALSE(capture.Contains(LogLevel::Warning, ""));
    }
    EXPECT_GT(std::filesystem::file_size(path_), 0u);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path()))
        names.push_back(entry.path().filename().string());
    // The exact list shows that the leftover ".new" file is gone and that closing left no log or
    // index behind.
    EXPECT_EQ(names, std::vector<std::string>{"preferences.db"});
    EXPECT_EQ(Open()->GetInt("result_gdpr", -1), 1);
}

// A data folder the game may not write to still gives back what was stored.
TEST_F(SqliteFileTest, AReadOnlyFolderStillGivesTheStoredValues) {
    Open()->SetInt("result_gdpr", 1);
    const std::filesystem::path folder = path_.parent_path();
    // Lets the unprivileged child pass through the test folder to reach the data folder inside it.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    // The privileges are dropped in a child because a process that gives up root cannot take it
    // back. The group goes first, since changing it needs root. Exit code 3 means the drop failed,
    // 1 that the store gave a wrong answer.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Permissions do not stop root: the reader runs as nobody, for whom the folder is
        // read-only too.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        // Open() gives null here and sets nothing aside, because the folder is not writable. The
        // values are copied into a memory store, which is why the change below succeeds without
        // touching the file.
        auto store = OpenPreferenceStore(folder);
        const bool read = store->GetInt("result_gdpr") == 1;
        const bool changed = store->SetInt("result_gdpr", 2) && store->GetInt("result_gdpr") == 2;
        _exit(read && changed ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Must come before the reopening below, which needs to create its log in this folder.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Open()->GetInt("result_gdpr"), 1);  // nothing was written behind the folder's back
}

TEST_F(SqliteFileTest, ValuesTheGameNeverStoresReadAsAbsentWithAWarning) {
    Open()->SetInt("Fine", 1);
    // 5000000000 is above the int32_t limit of 2147483647, and no preference kind is a blob. The
    // ANY column accepts both, so it is ColumnValue that turns them down on reading.
    ExecuteOnFile(path_, "INSERT INTO preferences VALUES ('Huge', 5000000000), ('Blob', x'00ff')");
    auto store = Open();
    const LogCapture capture;
    EXPECT_EQ(store->GetInt("Huge", -1), -1);
    EXPECT_FALSE(store->Has("Blob"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Huge'"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "'Blob'"));
    // The row exists although it reads as absent; the upsert replaces it rather than failing on
    // the duplicate key.
    EXPECT_TRUE(store->SetInt("Huge", 2));
    EXPECT_EQ(store->GetInt("Huge"), 2);
}

TEST_F(SqliteFileTest, WhereNoFileCanBeMadeTheGameRunsOnMemoryAndSaysSo) {
    std::ofstream(folder_.Path() / "blocker") << "a file where the data folder should be";
    const std::filesystem::path folder = folder_.Path() / "blocker";

    const LogCapture capture;
    // The parent is a plain file, so the folder cannot be created and the database cannot be
    // opened. FolderIsWritable is false for it too, so nothing is moved aside.
    EXPECT_EQ(SqlitePreferenceStore::Open(folder / "preferences.db"), nullptr);
    auto store = OpenPreferenceStore(folder);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, (folder / "preferences.db").string()));
    // The message for values read from a file says "nothing changed will be kept", so this text
    // matches only the start with an empty memory store.
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "nothing will be kept"));
    EXPECT_TRUE(store->SetInt("StillWorks", 1));
    EXPECT_EQ(store->GetInt("StillWorks"), 1);
}

}  // namespace
}  // namespace platform
