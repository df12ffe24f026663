// The level pack catalogue's data: the numbered packs, played in order, and the star pack (id 666),
// whose levels unlock by the stars collected in the numbered packs. Each pack has a title key, a
// colour and its level records: a stored grid (SerializedLevelModel), a seeded record
// (BakedLevelConfig) or an empty entry still to be baked.
//
// Stored as one JSON file (content/levels/catalogue.json), one level record per line:
//   {"levelPacks": [{"title": "...", "color": {"r":..,"g":..,"b":..,"a":..}, "levels": [...]}],
//    "starPack": {"title": ..., "color": ..., "starsToUnlock": [...], "levels": [...]}}
// A level entry is null (empty), a seeded record {"stars","isTutorial","seed","parametersID"},
// an inline stored grid, or {"file": "name.json"}: a stored grid in its own file beside the
// catalogue, kept as a reference when the catalogue is written back.
//
// The generation tools fill and check it; the game holds it in its LevelPacksConfig asset
// (progression/level_packs_config.h), whose data the board reads too. Plain data, no locking.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

#include "core/baked_level_config.h"
#include "core/serialized_level_model.h"

struct LevelPackColor {
    float r = 1, g = 1, b = 1, a = 1;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

// One level of a pack. `file` names the stored grid's own file, when it has one.
struct LevelPackEntry {
    std::variant<std::monostate, BakedLevelConfig, SerializedLevelModel> record;
    std::string file;

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(record); }
    // Stars the level offers; 0 for an empty entry.
    int Stars() const;
    bool IsTutorial() const;
};

class LevelPackData {
  public:
    std::string title;
    LevelPackColor color;

    int NumLevels() const { return static_cast<int>(levels.size()); }
    // Null outside 0 .. NumLevels() - 1.
    const LevelPackEntry* GetLevel(int levelID) const;
    // Replaces entry id when it exists, otherwise appends.
    void SetLevel(int id, LevelPackEntry level);
    void SetLevels(std::vector<LevelPackEntry> entries) { levels = std::move(entries); }
    // Sum of the stars of the pack's levels.
    int TotalStars() const;

  private:
    std::vector<LevelPackEntry> levels;
};

class StarPackData : public LevelPackData {
  public:
    static constexpr int ID = 666;

    // Entry i: collected stars that unlock star level i.
    std::vector<int> starsToUnlock;

    // 2147483647 (never) for a level past the list.
    int GetNumStarsToUnlock(int levelID) const;
};

class LevelPackCatalogue {
  public:
    std::vector<LevelPackData> levelPacks;
    StarPackData starPack;

    int NumPacks() const { return static_cast<int>(levelPacks.size()); }
    // The star pack for 666, a numbered pack for 0 .. NumPacks() - 1, null otherwise.
    LevelPackData* GetPack(int packID);
    const LevelPackData* GetPack(int packID) const;
    const LevelPackEntry* GetLevel(int packID, int levelID) const;
    // Stars of the numbered packs; the star pack gives none.
    int TotalStars() const;
};

// Reads and checks a catalogue file; throws std::runtime_error naming the file and the entry
// ("catalogue.json: levelPacks[1].levels[4]: ...").
LevelPackCatalogue ReadLevelPackCatalogue(const std::filesystem::path& file);

// Overwrites the parts of `catalogue` that an override names, in the catalogue's own form:
// {"levelPacks": [pack, ...], "starPack": pack}, the i-th pack object applying to pack i (a pack
// past the end is added); a pack object may give "title", "color", "levels" (the whole list) and,
// for the star pack, "starsToUnlock". Level entries must be inline: an override never names a
// file. Throws std::runtime_error naming the member at fault; `catalogue` may then be half
// changed, so callers apply overrides to a copy.
void ApplyLevelPackCatalogueOverride(const nlohmann::ordered_json& fields,
                                     LevelPackCatalogue& catalogue);

// The catalogue as text, one level record per line.
std::string WriteLevelPackCatalogue(const LevelPackCatalogue& config);

// Writes text to file through a temporary file in the same folder and a rename, so that the file
// is either the old one or the new one, never half of either.
// Throws std::runtime_error naming the file when that is not possible.
void WriteFileAtomically(const std::filesystem::path& file, const std::string& text);

// Throws the error WriteFileAtomically would give when the file's folder cannot be written to,
// leaving nothing behind.
void CheckFileWritable(const std::filesystem::path& file);
