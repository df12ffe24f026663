// The board scene, "Gameplay": its camera and one board object holding the sequencer, the skin
// provider, the view factories, the sound player, the generator and the two controllers. The
// level view is made under that object when the level is set up, so the whole board goes in one
// destroy when the scene is left.
//
// BoardContent is what the scene reads: the catalogue, the colour schemes and the generator's
// parameter sets, loaded once at start-up and outliving every board scene.
#pragma once

#include <filesystem>
#include <vector>

#include "board/color_config.h"
#include "generation/level_generator.h"
#include "generation/level_generator_parameters.h"
#include "platform/scene/scene_manager.h"
#include "platform/sprites/color_symbols.h"
#include "platform/sprites/sprite_set.h"
#include "progression/level_pack_data.h"

struct BoardContent {
    LevelPackCatalogue levelPacksConfig;
    ColorConfigContainer colorConfigContainer;
    std::vector<LevelGeneratorParameters> generatorParameters;
    // Null draws blank sprites (logic-only runs).
    const platform::SpriteSet* sprites = nullptr;
    const platform::ColorSymbolSet* symbols = nullptr;
    GenerationClock clock = SystemClockMilliseconds;
};

inline constexpr const char* GAMEPLAY_SCENE = "Gameplay";
// Half the board camera's view height in world units, and the largest scale a board gets: a
// 5 × 5 board fills most of a portrait phone's width at scale 1; smaller boards grow up to the cap
// (never past the safe area).
inline constexpr float GAMEPLAY_CAMERA_SIZE = 5;
inline constexpr float BOARD_SCALE_CAP = 1.25f;

// Reads content/levels/catalogue.json (unless `withCatalogue` is false: the game's board plays
// from the catalogue the framework hands the bridge), content/skins/ and content/generator/ under
// `contentDir`. Throws std::runtime_error naming the file at fault.
BoardContent LoadBoardContent(const std::filesystem::path& contentDir, bool withCatalogue = true);

// Registers "Gameplay"; `content` must outlive the scene manager.
void RegisterGameplayScene(platform::SceneManager& scenes, const BoardContent& content);
