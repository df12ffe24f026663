/*
 * Reads, overrides and writes the level pack catalogue as JSON, and answers lookups on it. Reading
 * goes from the file through ReadPack to ReadEntry, which pass along a path such as
 * levelPacks[1].levels[4], so that an error says where it arose. An override uses the same entry
 * reader but changes only the members it gives. Storing takes two calls: WriteLevelPackCatalogue
 * makes the text, and WriteFileAtomically puts it in place through a temporary file.
 */
#include "progression/level_pack_data.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

#include "core/json_fields.h"
#include "core/json_text.h"
#include "core/level_record.h"

namespace {

using Json = nlohmann::ordered_json;

std::runtime_error EntryError(const std::filesystem::path& file, const std::string& path,
                              const std::string& problem) {
    return std::runtime_error(file.string() + ": " + path + ": " + problem);
}

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    try {
        return ReadJsonText(in);
    } catch (const JsonTextError& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
}

// Gives a bare array a named field, because FromJson fills objects that list their members in
// Fields; ReadStarsToUnlock wraps the array to match.
struct StarUnlocks {
    std::vector<int> starsToUnlock;

    template <class V>
    void Fields(V& v) {
        v("starsToUnlock", starsToUnlock);
    }
};

// The kind of entry follows from its members, tested in the order file, seed, serializedTiles: an
// object with both a seed and tiles is read as seeded. Whatever is thrown inside, by the JSON
// library too, leaves as one error with the entry's path.
LevelPackEntry ReadEntry(const Json& json, const std::filesystem::path& file,
                         const std::string& path) {
    LevelPackEntry entry;
    try {
        if (json.is_null())
            return entry;
        if (!json.is_object())
            throw std::runtime_error("expected a level record or null");
        if (json.contains("file")) {
            if (!json["file"].is_string())
                throw std::runtime_error("file: expected a string");
            entry.file = json["file"].get<std::string>();
            // The name is relative to the catalogue's folder. The grid is read at once, so a
            // missing one fails the load, and entry.file stays set for EntryJson to write the
            // reference back.
            const std::filesystem::path gridFile = file.parent_path() / entry.file;
            entry.record = ReadLevelRecord(ReadJsonFile(gridFile));
        } else if (json.contains("seed")) {
            if (!json.contains("parametersID"))
                throw std::runtime_error("parametersID: missing");
            BakedLevelConfig baked;
            FromJson(json, baked);
            entry.record = baked;
        } else if (json.contains("serializedTiles")) {
            entry.record = ReadLevelRecord(json);
        } else {
            throw std::runtime_error("neither a seeded record, a stored grid nor a file");
        }
    } catch (const std::exception& error) {
        throw EntryError(file, path, error.what());
    }
    return entry;
}

void ReadPack(const Json& json, LevelPackData& pack, const std::filesystem::path& file,
              const std::string& path) {
    if (!json.is_object())
        throw EntryError(file, path, "expected an object");
    try {
        if (!json.contains("title") || !json["title"].is_string())
            throw std::runtime_error("title: expected a string");
        pack.title = json["title"].get<std::string>();
        // An absent colour keeps the default of 1 in each channel; the title, by contrast, is
        // required.
        if (json.contains("color"))
            FromJson(json["color"], pack.color);
    } catch (const std::exception& error) {
        throw EntryError(file, path, error.what());
    }
    const auto levels = json.find("levels");
    if (levels == json.end() || !levels->is_array())
        throw EntryError(file, path + ".levels", "expected an array");
    // The pack must come in empty: entry 0 meets NumLevels() 0, entry 1 meets 1, so each SetLevel
    // appends and the order of the array is kept.
    for (size_t i = 0; i < levels->size(); ++i)
        pack.SetLevel(static_cast<int>(i),
                      ReadEntry((*levels)[i], file, path + ".levels[" + std::to_string(i) + "]"));
}

Json EntryJson(const LevelPackEntry& entry) {
    // The file name is tested before the record, because an entry read from a file holds both; the
    // other way round the grid would be written inline and the reference lost.
    if (!entry.file.empty())
        return Json{{"file", entry.file}};
    if (const auto* baked = std::get_if<BakedLevelConfig>(&entry.record))
        return ToJson(*baked);
    if (const auto* grid = std::get_if<SerializedLevelModel>(&entry.record))
        return WriteLevelRecord(*grid);
    return nullptr;
}

// Channels rounded to four places, so that 0.3 is written as 0.3 and not as its float's digits.
Json ColorJson(const LevelPackColor& color) {
    // 1e4 is a double, so 0.3f becomes about 3000.0001, rounds to 3000 and is divided back to the
    // double nearest 0.3.
    auto round = [](float channel) { return std::round(channel * 1e4) / 1e4; };
    return Json{
        {"r", round(color.r)}, {"g", round(color.g)}, {"b", round(color.b)}, {"a", round(color.a)}};
}

// star is null for a numbered pack and otherwise the same object as pack, seen as its derived type
// to reach starsToUnlock. The text ends without a newline, as the caller adds the comma or line
// break.
void WritePack(std::ostringstream& out, const LevelPackData& pack, const StarPackData* star) {
    out << "    {\n      \"title\": " << Json(pack.title).dump() << ",\n"
        << "      \"color\": " << ColorJson(pack.color).dump() << ",\n";
    if (star)
        out << "      \"starsToUnlock\": " << Json(star->starsToUnlock).dump() << ",\n";
    out << "      \"levels\": [";
    for (int i = 0; i < pack.NumLevels(); ++i)
        out << (i ? ",\n        " : "\n        ") << EntryJson(*pack.GetLevel(i)).dump();
    out << (pack.NumLevels() ? "\n      ]\n    }" : "]\n    }");
}

// Stands where a file name would in error texts, as in "override: levelPacks[0].title: expected a
// string".
const char* OVERRIDE = "override";

std::vector<int> ReadStarsToUnlock(const Json& json, const std::filesystem::path& file,
                                   const std::string& path) {
    // Also refuses the null that ReadLevelPackCatalogue passes for a missing list.
    if (!json.is_array())
        throw EntryError(file, path, "expected an array of star counts");
    StarUnlocks read;
    try {
        FromJson(Json{{"starsToUnlock", json}}, read);
    } catch (const JsonFieldError& error) {
        throw EntryError(file, path, error.what());
    }
    // A member of a local is not moved by a plain return, so without std::move the vector would be
    // copied.
    return std::move(read.starsToUnlock);
}

// Members left out keep their present value. With star null, as for numbered packs, starsToUnlock
// is ignored rather than refused.
void ApplyPackOverride(const Json& json, LevelPackData& pack, StarPackData* star,
                       const std::string& path) {
    if (!json.is_object())
        throw EntryError(OVERRIDE, path, "expected an object");
    if (const auto title = json.find("title"); title != json.end()) {
        if (!title->is_string())
            throw EntryError(OVERRIDE, path + ".title", "expected a string");
        pack.title = title->get<std::string>();
    }
    if (const auto color = json.find("color"); color != json.end()) {
        try {
            FromJson(*color, pack.color);
        } catch (const JsonFieldError& error) {
            throw EntryError(OVERRIDE, path + ".color", error.what());
        }
    }
    if (const auto unlocks = json.find("starsToUnlock"); star && unlocks != json.end())
        star->starsToUnlock = ReadStarsToUnlock(*unlocks, OVERRIDE, path + ".starsToUnlock");
    const auto levels = json.find("levels");
    if (levels == json.end())
        return;
    if (!levels->is_array())
        throw EntryError(OVERRIDE, path + ".levels", "expected an array");
    // Collected apart, so a bad entry leaves the old list whole. The new list then replaces it
    // entirely: two entries given for a pack of twenty leave two levels.
    std::vector<LevelPackEntry> entries;
    for (size_t i = 0; i < levels->size(); ++i) {
        const std::string entryPath = path + ".levels[" + std::to_string(i) + "]";
        const Json& entry = (*levels)[i];
        // Checked before ReadEntry, which would look for the file in the parent folder of the path
        // "override", an empty path and so the working directory.
        if (entry.is_object() && entry.contains("file"))
            throw EntryError(OVERRIDE, entryPath, "an override gives its levels inline, not as files");
        entries.push_back(ReadEntry(entry, OVERRIDE, entryPath));
    }
    pack.SetLevels(std::move(entries));
}

}  // namespace

int LevelPackEntry::Stars() const {
    return std::visit(
        [](const auto& record) {
            // Chosen at compile time, since std::monostate has no stars member and a plain if
            // would not compile.
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>)
                return 0;
            else
                return record.stars;
        },
        record);
}

bool LevelPackEntry::IsTutorial() const {
    return std::visit(
        [](const auto& record) {
            if constexpr (std::is_same_v<std::decay_t<decltype(record)>, std::monostate>)
                return false;
            else
                return record.isTutorial;
        },
        record);
}

// The pointer goes into the vector, so SetLevels or an appending SetLevel may leave it dangling.
const LevelPackEntry* LevelPackData::GetLevel(int levelID) const {
    return levelID >= 0 && levelID < NumLevels() ? &levels[static_cast<size_t>(levelID)] : nullptr;
}

// An id past the end does not leave a gap: id 10 on a pack of three becomes level 3.
void LevelPackData::SetLevel(int id, LevelPackEntry level) {
    if (id >= 0 && id < NumLevels())
        levels[static_cast<size_t>(id)] = std::move(level);
    else
        levels.push_back(std::move(level));
}

int LevelPackData::TotalStars() const {
    return std::accumulate(
        levels.begin(), levels.end(), 0,
        [](int sum, const LevelPackEntry& entry) { return sum + entry.Stars(); });
}

int StarPackData::GetNumStarsToUnlock(int levelID) const {
    return levelID >= 0 && levelID < static_cast<int>(starsToUnlock.size())
               ? starsToUnlock[static_cast<size_t>(levelID)]
               : INT_MAX;
}

// The star id is tested first, so 666 means the star pack however many numbered packs there are.
// Pointers to numbered packs can go stale when levelPacks grows.
LevelPackData* LevelPackCatalogue::GetPack(int packID) {
    if (packID == StarPackData::ID)
        return &starPack;
    return packID >= 0 && packID < NumPacks() ? &levelPacks[static_cast<size_t>(packID)] : nullptr;
}

const LevelPackData* LevelPackCatalogue::GetPack(int packID) const {
    return const_cast<LevelPackCatalogue*>(this)->GetPack(packID);
}

const LevelPackEntry* LevelPackCatalogue::GetLevel(int packID, int levelID) const {
    const LevelPackData* pack = GetPack(packID);
    return pack ? pack->GetLevel(levelID) : nullptr;
}

int LevelPackCatalogue::TotalStars() const {
    return std::accumulate(
        levelPacks.begin(), levelPacks.end(), 0,
        [](int sum, const LevelPackData& pack) { return sum + pack.TotalStars(); });
}

LevelPackCatalogue ReadLevelPackCatalogue(const std::filesystem::path& file) {
    const Json json = ReadJsonFile(file);
    if (!json.is_object())
        throw std::runtime_error(file.string() + ": expected a catalogue object");
    LevelPackCatalogue config;
    const auto packs = json.find("levelPacks");
    if (packs == json.end() || !packs->is_array())
        throw EntryError(file, "levelPacks", "expected an array");
    for (size_t i = 0; i < packs->size(); ++i) {
        config.levelPacks.emplace_back();
        ReadPack((*packs)[i], config.levelPacks.back(), file,
                 "levelPacks[" + std::to_string(i) + "]");
    }
    const auto star = json.find("starPack");
    if (star == json.end())
        throw EntryError(file, "starPack", "missing");
    ReadPack(*star, config.starPack, file, "starPack");
    const auto unlocks = star->find("starsToUnlock");
    config.starPack.starsToUnlock = ReadStarsToUnlock(
        unlocks == star->end() ? Json() : *unlocks, file, "starPack.starsToUnlock");
    return config;
}

void ApplyLevelPackCatalogueOverride(const Json& fields, LevelPackCatalogue& catalogue) {
    if (const auto packs = fields.find("levelPacks"); packs != fields.end()) {
        if (!packs->is_array())
            throw EntryError(OVERRIDE, "levelPacks", "expected an array");
        for (size_t i = 0; i < packs->size(); ++i) {
            // i rises by one, so a single added pack is enough. To change pack 1 alone an override
            // gives [{}, {...}], as the empty object leaves pack 0 as it is.
            if (i >= catalogue.levelPacks.size())
                catalogue.levelPacks.emplace_back();
            ApplyPackOverride((*packs)[i], catalogue.levelPacks[i], nullptr,
                              "levelPacks[" + std::to_string(i) + "]");
        }
    }
    if (const auto star = fields.find("starPack"); star != fields.end())
        ApplyPackOverride(*star, catalogue.starPack, &catalogue.starPack, "starPack");
}

std::string WriteLevelPackCatalogue(const LevelPackCatalogue& config) {
    std::ostringstream out;
    out << "{\n  \"levelPacks\": [\n";
    for (int i = 0; i < config.NumPacks(); ++i) {
        WritePack(out, config.levelPacks[static_cast<size_t>(i)], nullptr);
        out << (i + 1 < config.NumPacks() ? ",\n" : "\n");
    }
    out << "  ],\n  \"starPack\":\n";
    WritePack(out, config.starPack, &config.starPack);
    out << "\n}\n";
    return out.str();
}

namespace {

std::filesystem::path TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appends to the name itself, out.json becoming out.json.tmp, so the temporary stays in the
    // target's folder and the rename need not cross file systems.
    temporary += ".tmp";
    return temporary;
}

}  // namespace

// Tries the temporary and not the target, because opening with "wb" would empty an existing file.
void CheckFileWritable(const std::filesystem::path& file) {
    const std::filesystem::path temporary = TemporaryFor(file);
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        throw std::runtime_error(temporary.string() + ": cannot be written");
    std::fclose(out);
    std::filesystem::remove(temporary);
}

void WriteFileAtomically(const std::filesystem::path& file, const std::string& text) {
    const std::filesystem::path temporary = TemporaryFor(file);
    // Flushed to the disk before the rename, so that even a power cut leaves a whole file.
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        throw std::runtime_error(temporary.string() + ": cannot be written");
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    std::error_code error;
    // fclose stands first so that it runs even after a failed write, since || would otherwise skip
    // it; it can also report a late write error.
    if (std::fclose(out) != 0 || !written) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error(file.string() + ": cannot be replaced: " + error.message());
    }
}
