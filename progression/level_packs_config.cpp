/*
 * Loads the catalogue named by the asset, then applies the overrides the asset itself may hold.
 * ReadFields works on a copy, as an override can fail half way, and only a complete result
 * replaces the data in use. Runtime errors met on the way are passed on as JsonFieldError.
 */
#include "progression/level_packs_config.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "core/content_folder.h"

namespace VarnFramework::LevelPacks {

namespace {

// A plain file name: the asset cannot reach outside the levels folder.
bool IsPlainFileName(const std::string& name) {
    const std::filesystem::path path(name);
    // levels/a.json has the filename a.json, which differs from the whole path, so it is refused.
    return !name.empty() && path.filename() == path && name != "." && name != "..";
}

}  // namespace

void LevelPacksConfig::LoadCatalogue(const std::filesystem::path& file) {
    if (readBeforeStart && readBeforeStart->file == file) {
        // exchange empties the offer in the same step, so a later load reads the file.
        static_cast<LevelPackCatalogue&>(*this) =
            std::move(std::exchange(readBeforeStart, {})->catalogue);
        return;
    }
    static_cast<LevelPackCatalogue&>(*this) = ReadLevelPackCatalogue(file);
}

void LevelPacksConfig::ReadAsset(const nlohmann::ordered_json& asset) {
    const auto name = asset.find("catalogue");
    if (name == asset.end() || !name->is_string() || !IsPlainFileName(name->get<std::string>()))
        throw JsonFieldError("catalogue", "expected the file name of the level catalogue");
    try {
        LoadCatalogue(ContentFolder() / "levels" / name->get<std::string>());
    } catch (const std::runtime_error& error) {
        throw JsonFieldError("catalogue", error.what());
    }
    // Comes after the load, which would otherwise overwrite these changes.
    ReadFields(asset);
}

void LevelPacksConfig::ReadFields(const nlohmann::ordered_json& fields) {
    LevelPackCatalogue changed = *this;
    try {
        ApplyLevelPackCatalogueOverride(fields, changed);
    } catch (const std::runtime_error& error) {
        throw JsonFieldError("", error.what());
    }
    static_cast<LevelPackCatalogue&>(*this) = std::move(changed);
}

}  // namespace VarnFramework::LevelPacks
