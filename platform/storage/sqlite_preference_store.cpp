#include "platform/storage/sqlite_preference_store.h"

#include <sqlite3.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

#include "core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/memory_preference_store.h"

namespace platform {
namespace {

constexpr const char* SCHEMA =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL) STRICT, WITHOUT ROWID";
constexpr int BUSY_TIMEOUT_MS = 2000;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct DbDeleter {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbDeleter>;

// Clears a statement's bindings and state whichever way the caller leaves.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* statement_;
};

// Why opening failed, when it did; `unusable` when the fault lies in what is on the disk (not
// in the folder's permissions, a full disk or another program holding the file).
struct OpenFailure {
    std::string reason;
    bool unusable = false;
};

Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

// The single text answer of a pragma, or the error.
std::string PragmaText(sqlite3* db, const char* sql, int& code) {
    Statement statement = Prepare(db, sql);
    code = statement ? sqlite3_step(statement.get()) : sqlite3_errcode(db);
    if (code != SQLITE_ROW)
        return sqlite3_errmsg(db);
    code = SQLITE_OK;
    const unsigned char* text = sqlite3_column_text(statement.get(), 0);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// Faults of the file itself: not a database, damaged, a foreign table of our name, a folder
// where the file or its log should be.
bool IsUnusable(int code) {
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
        case SQLITE_SCHEMA:
        case SQLITE_MISMATCH:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

OpenFailure Failure(sqlite3* db, int code) {
    return {db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code), IsUnusable(code)};
}

// Opens the file and makes it ready, or says why not.
Db TryOpen(const std::filesystem::path& path, OpenFailure& failure) {
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (code != SQLITE_OK) {
        failure = Failure(raw, code);
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
    const std::string check = PragmaText(db.get(), "PRAGMA quick_check", code);
    if (code != SQLITE_OK || check != "ok") {
        failure = {code != SQLITE_OK ? check : "integrity check: " + check,
                   code != SQLITE_OK ? IsUnusable(code) : true};
        return nullptr;
    }
    // The web build's SQLite has no WAL (its file system has no shared memory): there the file
    // keeps SQLite's default journal, which suits copying it whole to the browser's storage.
    const bool hasWal = sqlite3_compileoption_used("OMIT_WAL") == 0;
    const std::string mode = PragmaText(db.get(), "PRAGMA journal_mode=WAL", code);
    if (code == SQLITE_OK && hasWal && mode != "wal")
        LogWarning("[Storage] '" + path.string() + "' runs in journal mode '" + mode +
                   "', not WAL.");
    char* error = nullptr;
    code = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db.get(), SCHEMA, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        failure = {error != nullptr ? error : sqlite3_errmsg(db.get()), IsUnusable(code)};
        sqlite3_free(error);
        return nullptr;
    }
    return db;
}

// A column as a value the game stores; none for a kind it never stores.
std::optional<PreferenceValue> ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(statement, column);
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(number);
            break;
        }
        case SQLITE_FLOAT: {
            const double number = sqlite3_column_double(statement, column);
            // Infinities are stored as such; a finite double beyond a float is not ours.
            if (std::isinf(number) || std::abs(number) <= std::numeric_limits<float>::max())
                return static_cast<float>(number);
            break;
        }
        case SQLITE_TEXT: {
            const auto* text =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
    }
    return std::nullopt;
}

// "file:" address of a path, for opening with URI parameters.
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

// Copies every value of a store that can only be read (a read-only data folder keeps SQLite
// from making the files it shares between readers); false when the file cannot be read at all.
bool CopyReadOnly(const std::filesystem::path& path, IPreferenceStore& into) {
    // With its log when SQLite may make the index file beside it; else the main file alone.
    Statement rows;
    Db db;
    for (const char* parameters : {"", "?immutable=1"}) {
        const std::string uri = FileUri(path) + parameters;
        sqlite3* raw = nullptr;
        sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db.reset(raw);
        rows = db ? Prepare(db.get(), "SELECT key, value FROM preferences") : nullptr;
        if (rows)
            break;
    }
    if (!rows)
        return false;
    int code;
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        if (auto value = ColumnValue(rows.get(), 1); key && value)
            into.Set(key, *value);
    }
    return code == SQLITE_DONE;
}

const char* const COMPANIONS[] = {"", "-wal", "-journal", "-shm"};

bool FolderIsWritable(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    return access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string KeptName(const std::filesystem::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    return path.string() + ".corrupt-" + std::to_string(stamp);
}

// Moves a broken store and its companions (log, journal, index: files or whatever else stands
// there) out of the way, keeping them for a look.
std::string SetAside(const std::filesystem::path& path, const std::string& reason) {
    const std::string kept = KeptName(path);
    for (const char* suffix : COMPANIONS) {
        const std::filesystem::path companion = path.string() + suffix;
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion)))
            continue;
        std::filesystem::rename(companion, kept + suffix, error);
        if (error) {
            LogError("[Storage] Could not move the broken preference file '" + companion.string() +
                     "' aside: " + error.message() + ".");
            return {};
        }
    }
    LogError("[Storage] The preference file '" + path.string() + "' was unreadable (" + reason +
             "); kept it as '" + kept + "' and started a fresh one.");
    return kept;
}

// SQLite takes an empty main file for a new database and deletes the log beside it, and the log
// alone cannot rebuild the pages the main file lost. Both are kept aside, and the loss is said.
void KeepEmptyFileAside(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != 0 || error)
        return;
    if (std::filesystem::exists(path.string() + "-wal", error)) {
        SetAside(path, "the file is empty, only its log is left");
        return;
    }
    LogError("[Storage] The preference file '" + path.string() +
             "' is empty: whatever was stored in it is gone. Starting a fresh one.");
}

// A new store is made beside its place and renamed in once its table exists, so a start cut short
// while making it leaves no empty file behind: an empty file then always means stored values lost.
void CreateFreshFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error) || error)
        return;
    const std::filesystem::path building = path.string() + ".new";
    for (const char* suffix : {"", "-wal", "-shm"})
        std::filesystem::remove(building.string() + suffix, error);
    OpenFailure failure;
    if (!TryOpen(building, failure))
        return;  // the store is then made in place, as the open below does
    std::filesystem::rename(building, path, error);
}

}  // namespace

struct SqlitePreferenceStore::Statements {
    Statement get;
    Statement put;
    Statement remove;
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(
    const std::filesystem::path& path) {
    std::error_code error;
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    KeepEmptyFileAside(path);
    CreateFreshFile(path);
    OpenFailure failure;
    // A file that cannot be used is set aside once, then a fresh store is made in its place; one
    // that can still be read gives the fresh store its values.
    std::string kept;
    bool readable = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        Db db = TryOpen(path, failure);
        if (db && sqlite3_db_readonly(db.get(), "main") == 1 && FolderIsWritable(path)) {
            // A newer write format or a write-protected file: every change would be refused.
            failure = {"it can be read but not written", true};
            readable = true;
            db.reset();
        }
        auto statements = std::make_unique<Statements>();
        if (db) {
            // The first statement that fails says why (a later success clears the error).
            auto prepare = [&](Statement& statement, const char* sql) {
                statement = Prepare(db.get(), sql);
                return statement != nullptr;
            };
            if (prepare(statements->get, "SELECT value FROM preferences WHERE key = ?1") &&
                prepare(statements->put,
                        "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                        " ON CONFLICT (key) DO UPDATE SET value = excluded.value") &&
                prepare(statements->remove, "DELETE FROM preferences WHERE key = ?1")) {
                std::unique_ptr<SqlitePreferenceStore> store(
                    new SqlitePreferenceStore(path, db.release(), std::move(statements)));
                if (readable && CopyReadOnly(kept, *store))
                    LogWarning("[Storage] Copied the values of '" + kept +
                               "' into the fresh store.");
                return store;
            }
            failure = Failure(db.get(), sqlite3_errcode(db.get()));
        }
        if (attempt > 0 || !failure.unusable || !FolderIsWritable(path))
            break;
        kept = SetAside(path, failure.reason);
        if (kept.empty())
            break;
    }
    LogError("[Storage] Cannot open the preference file '" + path.string() +
             "': " + failure.reason + ".");
    return nullptr;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path, sqlite3* db,
                                             std::unique_ptr<Statements> statements)
    : path_(std::move(path)), db_(db), statements_(std::move(statements)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    statements_.reset();
    sqlite3_close_v2(db_);
}

void SqlitePreferenceStore::LogFailure(std::string_view action, std::string_view key) const {
    LogError("[Storage] Could not " + std::string(action) + " preference '" + std::string(key) +
             "' in '" + path_.string() + "': " + sqlite3_errmsg(db_) + ".");
}

std::optional<PreferenceValue> SqlitePreferenceStore::Get(std::string_view key) const {
    sqlite3_stmt* get = statements_->get.get();
    const StatementUse use(get);
    sqlite3_bind_text(get, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(get);
    if (code == SQLITE_DONE)
        return std::nullopt;
    if (code != SQLITE_ROW) {
        LogFailure("read", key);
        return std::nullopt;
    }
    if (auto value = ColumnValue(get, 0))
        return value;
    LogWarning("[Storage] Preference '" + std::string(key) + "' in '" + path_.string() +
               "' holds a value the game never stores; treating it as absent.");
    return std::nullopt;
}

bool SqlitePreferenceStore::Has(std::string_view key) const {
    return Get(key).has_value();
}

void SqlitePreferenceStore::Delete(std::string_view key) {
    sqlite3_stmt* remove = statements_->remove.get();
    const StatementUse use(remove);
    sqlite3_bind_text(remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (sqlite3_step(remove) != SQLITE_DONE)
        LogFailure("delete", key);
    else
        DataFolderChanged();
}

bool SqlitePreferenceStore::Write(std::string_view key, const PreferenceValue& value) {
    sqlite3_stmt* put = statements_->put.get();
    const StatementUse use(put);
    sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int32_t* number = std::get_if<int32_t>(&value))
        sqlite3_bind_int64(put, 2, *number);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(put, 2, *real);
    else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(put) == SQLITE_DONE) {
        DataFolderChanged();
        return true;
    }
    LogFailure("store", key);
    return false;
}

std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / "preferences.db";
    if (auto store = SqlitePreferenceStore::Open(path))
        return store;
    auto memory = std::make_unique<MemoryPreferenceStore>();
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error) && CopyReadOnly(path, *memory)) {
        LogError(
            "[Storage] The stored preferences were read, but changes are kept in memory "
            "only; nothing changed will be kept after this run.");
        return memory;
    }
    LogError("[Storage] Preferences are kept in memory only; nothing will be kept after this run.");
    return memory;
}

}  // namespace platform
