// LevelPacksConfig: the level pack catalogue as the game's configuration asset. The asset file
// (content/config/level_packs_config.json) names the catalogue file in "catalogue", a file of the
// content folder's levels/ folder; the catalogue's own format is in level_pack_data.h.
//
// There is one copy of the catalogue in the running game: this asset, injected into the
// progression models, and handed to the board as its LevelPackCatalogue, so a remote value applied
// here (see ApplyLevelPackCatalogueOverride) reaches the board's next level too. A remote value
// that does not fit changes nothing.
#pragma once

#include <filesystem>
#include <optional>

#include "framework/abstract_config.h"
#include "progression/level_pack_data.h"

namespace VarnFramework::LevelPacks {

class LevelPacksConfig final : public Config::AbstractConfig, public LevelPackCatalogue {
  public:
    // A catalogue file read before the context starts (the game checks a level asked for on its
    // command line against it): the next LoadCatalogue of that very file takes it instead of
    // reading and checking the file a second time.
    struct ReadFile {
        std::filesystem::path file;
        LevelPackCatalogue catalogue;
    };
    static inline std::optional<ReadFile> readBeforeStart;

    // Replaces the catalogue by the file's; throws std::runtime_error naming the file and entry.
    void LoadCatalogue(const std::filesystem::path& file);

  protected:
    void ReadAsset(const nlohmann::ordered_json& asset) override;
    void ReadFields(const nlohmann::ordered_json& fields) override;
};

}  // namespace VarnFramework::LevelPacks
