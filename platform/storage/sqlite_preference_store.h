// Stored preferences in one SQLite file, the store the game runs on.
//
// Each set is its own transaction, committed before Set returns, in WAL mode with normal
// synchronisation: a crash or kill of the process at any moment keeps every value whose Set had
// returned; a power cut may lose the last few, never the file. A file that SQLite cannot use (not
// a database, damaged, a foreign table of our name, a folder where the file or its log should be)
// is moved aside with its companions (to "<name>.corrupt-<unix time>", "...-wal", ...) and a fresh
// store made in its place, so a broken file is kept for a look and never overwritten. An empty
// file is said to have lost what it held (and kept aside with its log, when it has one).
#pragma once

#include <filesystem>
#include <memory>

#include "platform/storage/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePreferenceStore final : public IPreferenceStore {
  public:
    // Opens or creates the store at `path`, creating its folder. Gives null, after logging the
    // path and the reason, when no store can be opened there.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PreferenceValue> Get(std::string_view key) const override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;

  protected:
    bool Write(std::string_view key, const PreferenceValue& value) override;

  private:
    struct Statements;
    SqlitePreferenceStore(std::filesystem::path path, sqlite3* db,
                          std::unique_ptr<Statements> statements);
    void LogFailure(std::string_view action, std::string_view key) const;

    std::filesystem::path path_;
    sqlite3* db_;
    std::unique_ptr<Statements> statements_;
};

// The game's preference store: "preferences.db" in `dataFolder`, or, when that cannot be opened,
// an in-memory store (with an error saying that nothing will be kept), holding what the file
// still gives when it can be read but not written (a read-only data folder).
std::unique_ptr<IPreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataFolder);

}  // namespace platform
