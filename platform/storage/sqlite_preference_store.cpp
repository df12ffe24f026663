#include "platform/storage/sqlite_preference_store.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <system_error>

#include "core/log.h"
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

// Why opening failed, when it did; `corrupt` when the file is there but not a readable store.
struct OpenFailure {
    std::string reason;
    bool corrupt = false;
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

bool IsCorruption(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Opens the file and makes it ready, or says why not.
Db TryOpen(const std::filesystem::path& path, OpenFailure& failure) {
    sqlite3* raw = nullptr;
    int code =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (code != SQLITE_OK) {
        failure = {raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code), IsCorruption(code)};
        return nullptr;
    }
    sqlite3_busy_timeout(db.get(), BUSY_TIMEOUT_MS);
    const std::string check = PragmaText(db.get(), "PRAGMA quick_check", code);
    if (code != SQLITE_OK || check != "ok") {
        failure = {code != SQLITE_OK ? check : "integrity check: " + check,
                   code != SQLITE_OK ? IsCorruption(code) : true};
        return nullptr;
    }
    const std::string mode = PragmaText(db.get(), "PRAGMA journal_mode=WAL", code);
    if (code == SQLITE_OK && mode != "wal")
        LogWarning("[Storage] '" + path.string() + "' runs in journal mode '" + mode +
                   "', not WAL.");
    char* error = nullptr;
    code = sqlite3_exec(db.get(), "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_exec(db.get(), SCHEMA, nullptr, nullptr, &error);
    if (code != SQLITE_OK) {
        failure = {error != nullptr ? error : sqlite3_errmsg(db.get()), IsCorruption(code)};
        sqlite3_free(error);
        return nullptr;
    }
    return db;
}

// Moves a broken store and its write-ahead log out of the way, keeping them for a look.
bool SetAside(const std::filesystem::path& path) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string kept = path.string() + ".corrupt-" + std::to_string(stamp);
    std::error_code error;
    std::filesystem::rename(path, kept, error);
    if (error) {
        LogError("[Storage] Could not move the broken preference file '" + path.string() +
                 "' aside: " + error.message() + ".");
        return false;
    }
    std::filesystem::rename(path.string() + "-wal", kept + "-wal", error);
    std::filesystem::remove(path.string() + "-shm", error);
    LogError("[Storage] The preference file '" + path.string() + "' was unreadable; kept it as '" +
             kept + "' and started a fresh one.");
    return true;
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
    OpenFailure failure;
    Db db = TryOpen(path, failure);
    if (!db && failure.corrupt && SetAside(path))
        db = TryOpen(path, failure);
    auto statements = std::make_unique<Statements>();
    if (db) {
        statements->get = Prepare(db.get(), "SELECT value FROM preferences WHERE key = ?1");
        statements->put = Prepare(db.get(),
                                  "INSERT INTO preferences (key, value) VALUES (?1, ?2)"
                                  " ON CONFLICT (key) DO UPDATE SET value = excluded.value");
        statements->remove = Prepare(db.get(), "DELETE FROM preferences WHERE key = ?1");
        if (!statements->get || !statements->put || !statements->remove) {
            failure.reason = sqlite3_errmsg(db.get());
            statements.reset();
            db.reset();
        }
    }
    if (!db) {
        LogError("[Storage] Cannot open the preference file '" + path.string() +
                 "': " + failure.reason + ".");
        return nullptr;
    }
    return std::unique_ptr<SqlitePreferenceStore>(
        new SqlitePreferenceStore(path, db.release(), std::move(statements)));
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
    switch (sqlite3_column_type(get, 0)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 number = sqlite3_column_int64(get, 0);
            if (number >= std::numeric_limits<int32_t>::min() &&
                number <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(number);
            break;
        }
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(get, 0));
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get, 0));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(get, 0)));
        }
    }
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
    if (sqlite3_step(put) == SQLITE_DONE)
        return true;
    LogFailure("store", key);
    return false;
}

std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataFolder) {
    if (auto store = SqlitePreferenceStore::Open(dataFolder / "preferences.db"))
        return store;
    LogError("[Storage] Preferences are kept in memory only; nothing will be kept after this run.");
    return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace platform
