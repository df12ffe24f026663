// LevelGeneratorParameters: one generator parameter set, the recipe from which the level generator
// grows a level for a seed. The sets are content, one JSON file each in content/generator/, holding
// every field below; a baked level is (set id, seed), so a shipped set must never change once
// levels are baked with it.
//
// Loading is strict: a missing field, a value of the wrong type, a range whose minimum lies above
// its maximum or a set that cannot be generated from is refused with an error naming the file and
// the field (std::runtime_error). Nothing is defaulted silently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct LevelGeneratorParameters {
    uint8_t id = 0;
    int minXSize = 0;
    int maxXSize = 0;
    // The height's lower bound is the drawn width, so boards are never wider than tall.
    int maxYSize = 0;
    // Every step is tested against a path count of 1: 1 or less ends each path on its source,
    // 2 allows plain tiles only, 3 or more every special kind.
    int maxPathLength = 0;
    float finishProbability = 0;
    int minColors = 0;
    int maxColors = 0;
    float standardPriority = 0;
    float standardProbabilityDrop = 0;
    float forcedColorPriority = 0;
    float forcedColorProbabilityDrop = 0;
    int maxForcedColor = 0;
    float multilayerPriority = 0;
    float multilayerProbabilityDrop = 0;
    int maxMultilayer = 0;
    float teleportPriority = 0;
    float warpPriority = 0;
    float warpProbabilityDrop = 0;
    int maxWarp = 0;
    int starCount = 0;
    // A level is kept only with fewer empty cells than this.
    int maxEmptyTiles = 0;
    // Seeds searched per level number.
    int maxSeedPerLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("minXSize", minXSize);
        v("maxXSize", maxXSize);
        v("maxYSize", maxYSize);
        v("maxPathLength", maxPathLength);
        v("finishProbability", finishProbability);
        v("minColors", minColors);
        v("maxColors", maxColors);
        v("standardPriority", standardPriority);
        v("standardProbabilityDrop", standardProbabilityDrop);
        v("forcedColorPriority", forcedColorPriority);
        v("forcedColorProbabilityDrop", forcedColorProbabilityDrop);
        v("maxForcedColor", maxForcedColor);
        v("multilayerPriority", multilayerPriority);
        v("multilayerProbabilityDrop", multilayerProbabilityDrop);
        v("maxMultilayer", maxMultilayer);
        v("teleportPriority", teleportPriority);
        v("warpPriority", warpPriority);
        v("warpProbabilityDrop", warpProbabilityDrop);
        v("maxWarp", maxWarp);
        v("starCount", starCount);
        v("maxEmptyTiles", maxEmptyTiles);
        v("maxSeedPerLevel", maxSeedPerLevel);
    }
};

// Reads one set from JSON; `source` names the file in error messages ("<source>: <field>: ...").
LevelGeneratorParameters ParseLevelGeneratorParameters(const nlohmann::json& json,
                                                       const std::string& source);

// Reads one set file.
LevelGeneratorParameters LoadLevelGeneratorParameters(const std::filesystem::path& file);

// Reads every *.json file of a folder, ordered by id; two files with one id are refused.
std::vector<LevelGeneratorParameters> LoadLevelGeneratorParameterSets(
    const std::filesystem::path& folder);

// The shipped folder: generator/ in the content folder (core/content_folder.h), which throws
// std::runtime_error when there is none.
std::filesystem::path DefaultParameterSetFolder();
