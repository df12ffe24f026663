/*
 * Turns JSON files into checked LevelGeneratorParameters and refuses sets the generator could not
 * work with. A file's text is parsed, StrictReader then fills the struct through its Fields
 * visitor, and Validate last compares the filled values with fixed bounds and with one another, so
 * a set is returned only after all three steps pass. Loading a folder runs this path file by file
 * and adds the check that needs several sets, unique ids. Problems found here are thrown as
 * std::runtime_error with a text that begins with the file or folder.
 */
#include "generation/level_generator_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <type_traits>

#include "core/content_folder.h"
#include "core/json_text.h"
#include "core/level_record.h"

namespace {

// More colours than this could never find room on the largest board.
constexpr int MAX_COLORS = MAX_LEVEL_SIDE * MAX_LEVEL_SIDE / 2;

// Builds the error but leaves the throw to the caller, so the end of control flow stays visible
// where a check fails.
std::runtime_error FieldError(const std::string& source, const char* field,
                              const std::string& problem) {
    return std::runtime_error(source + ": " + field + ": " + problem);
}

// Reads every field and refuses missing ones and wrong types; unknown members are ignored.
struct StrictReader {
    // Both members are references, so the reader must not outlive the JSON and the source name it
    // was built from.
    const nlohmann::json& json;
    const std::string& source;

    // Fields calls this with the JSON name and the member to fill; the member's type picks the
    // branch at compile time.
    template <class T>
    void operator()(const char* name, T& field) {
        const auto member = json.find(name);
        if (member == json.end())
            throw FieldError(source, name, "missing");
        if constexpr (std::is_floating_point_v<T>) {
            // Whole numbers pass as well, so 10 is fine for a float field; true is a boolean to
            // the JSON library and is refused.
            if (!member->is_number())
                throw FieldError(source, name, "expected a number, got " + member->dump());
            const double value = member->template get<double>();
            // Tested on the double, before narrowing: 7.99e38 is a valid double but lies above the
            // float maximum of about 3.4e38. The negated <= also refuses a NaN.
            if (!(std::abs(value) <= std::numeric_limits<T>::max()))
                throw FieldError(source, name, "out of range: " + member->dump());
            field = static_cast<T>(value);
        } else {
            // The library keeps 4.0 as a floating-point value, so it is refused here just like
            // 1.5.
            if (!member->is_number_integer())
                throw FieldError(source, name, "expected a whole number, got " + member->dump());
            // A whole number above INT64_MAX is held unsigned; reading it signed would wrap.
            const bool fits = member->is_number_unsigned()
                                  ? member->template get<uint64_t>() <=
                                        static_cast<uint64_t>(std::numeric_limits<T>::max())
                                  : std::in_range<T>(member->template get<int64_t>());
            if (!fits)
                throw FieldError(source, name, "out of range: " + member->dump());
            // The value is known to fit T by now, so neither the signed read nor the cast can
            // wrap. For the uint8_t id, 255 passes while 256 and -1 were refused above.
            field = static_cast<T>(member->template get<int64_t>());
        }
    }
};

void RequireAtLeast(const std::string& source, const char* name, double value, double minimum) {
    if (value < minimum)
        throw FieldError(source, name, "must be at least " + nlohmann::json(minimum).dump());
}

// Equal bounds pass and fix the value. The error is filed under the maximum and quotes both
// numbers.
void RequireNotBelow(const std::string& source, const char* maxName, int maxValue,
                     const char* minName, int minValue) {
    if (maxValue < minValue)
        throw FieldError(
            source, maxName,
            std::to_string(maxValue) + " is below " + minName + " " + std::to_string(minValue));
}

void RequireAtMost(const std::string& source, const char* name, int value, int maximum) {
    if (value > maximum)
        throw FieldError(source, name, "must be at most " + std::to_string(maximum));
}

// Stops at the first broken rule. The sizes are bounded as a chain, 1 <= minXSize <= maxXSize <=
// maxYSize <= MAX_LEVEL_SIDE, so only its two ends are compared with constants; removing a link
// unbounds the sizes behind it.
void Validate(const LevelGeneratorParameters& p, const std::string& source) {
    RequireAtLeast(source, "minXSize", p.minXSize, 1);
    RequireAtMost(source, "maxYSize", p.maxYSize, MAX_LEVEL_SIDE);
    RequireAtMost(source, "maxColors", p.maxColors, MAX_COLORS);
    RequireNotBelow(source, "maxXSize", p.maxXSize, "minXSize", p.minXSize);
    // The height is drawn from [width, maxYSize], so every drawable width needs room up to it.
    RequireNotBelow(source, "maxYSize", p.maxYSize, "maxXSize", p.maxXSize);
    RequireAtLeast(source, "minColors", p.minColors, 1);
    RequireNotBelow(source, "maxColors", p.maxColors, "minColors", p.minColors);
    if (p.finishProbability < 0 || p.finishProbability > 1)
        throw FieldError(source, "finishProbability", "must lie between 0 and 1");
    RequireAtLeast(source, "maxForcedColor", p.maxForcedColor, 0);
    RequireAtLeast(source, "maxMultilayer", p.maxMultilayer, 0);
    RequireAtLeast(source, "maxWarp", p.maxWarp, 0);
    RequireAtLeast(source, "starCount", p.starCount, 0);
    RequireAtLeast(source, "maxSeedPerLevel", p.maxSeedPerLevel, 1);
    // The randomizer shares probability out by each priority over the sum of the positive ones,
    // kept in a float.
    double prioritySum = 0;
    // Added up in a double, so a sum too large for a float is still seen as a finite number.
    // Negative priorities count as 0: 10, 1, -5, 0.5 and 1 give 12.5.
    for (float priority : {p.standardPriority, p.forcedColorPriority, p.multilayerPriority,
                           p.teleportPriority, p.warpPriority})
        prioritySum += std::max(priority, 0.0f);
    if (prioritySum > std::numeric_limits<float>::max())
        throw FieldError(source, "standardPriority",
                         "the five priorities add up to more than a float can hold");
    // On a board one cell wide a warp cell would be its own twin, with no direction to record.
    if (p.warpPriority > 0 && p.minXSize < 2)
        throw FieldError(source, "minXSize", "must be at least 2 when warps are enabled");
}

}  // namespace

LevelGeneratorParameters ParseLevelGeneratorParameters(const nlohmann::json& json,
                                                       const std::string& source) {
    // Looking up a member in an array or a number just finds nothing, so without this test the
    // error would blame a missing id.
    if (!json.is_object())
        throw std::runtime_error(source + ": expected a JSON object");
    LevelGeneratorParameters parameters;
    StrictReader reader{json, source};
    parameters.Fields(reader);
    // Must follow the reading: until then the fields hold their zero defaults.
    Validate(parameters, source);
    return parameters;
}

LevelGeneratorParameters LoadLevelGeneratorParameters(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw std::runtime_error(file.string() + ": cannot be read");
    nlohmann::json json;
    try {
        json = ReadJsonText<nlohmann::json>(in);
    } catch (const JsonTextError& error) {
        throw std::runtime_error(file.string() + ": not valid JSON: " + error.what());
    }
    return ParseLevelGeneratorParameters(json, file.string());
}

std::vector<LevelGeneratorParameters> LoadLevelGeneratorParameterSets(
    const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Subfolders are not searched, and the extension must be lower case.
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // A directory is listed in no fixed order. Sorting by path makes the same file take the blame
    // for a shared id on every run.
    std::sort(files.begin(), files.end());
    std::map<int, std::filesystem::path> fileById;
    std::vector<LevelGeneratorParameters> sets;
    for (const auto& file : files) {
        LevelGeneratorParameters parameters = LoadLevelGeneratorParameters(file);
        // emplace leaves an existing entry alone, so on a clash known still points at the file
        // that claimed the id first.
        const auto [known, inserted] = fileById.emplace(parameters.id, file);
        if (!inserted)
            throw std::runtime_error(file.string() + ": id: " + std::to_string(parameters.id) +
                                     " is already used by " + known->second.string());
        sets.push_back(parameters);
    }
    if (sets.empty())
        throw std::runtime_error(folder.string() + ": holds no parameter set");
    std::sort(sets.begin(), sets.end(), [](auto& a, auto& b) { return a.id < b.id; });
    return sets;
}

std::filesystem::path DefaultParameterSetFolder() {
    return ContentFolder() / "generator";
}
