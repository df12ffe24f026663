// The level tool's generation commands (one generation attempt, the seed search, baking a pack of
// the catalogue) and the catalogue check that `check` hands catalogue files to. Parameter sets
// and catalogues that cannot be read end the command with EXIT_REFUSED and a message naming the
// file and the field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "apps/varn-levels/command.h"
#include "core/level_model.h"
#include "generation/level_generator_wrapper.h"
#include "progression/level_pack_data.h"

// generate --params FILE --seed N [--format json|text|svg]
int GenerateCommand(const CommandContext& context);
// search --params FILE --level N
int SearchCommand(const CommandContext& context);
// bake --catalogue FILE --pack P --params-id ID --fill-up-to K [--enlarge] [--jobs J]
//      [--params-dir DIR]
int BakeCommand(const CommandContext& context);

// Whether the JSON file is a level pack catalogue rather than a single level record.
bool IsCatalogueFile(const std::filesystem::path& file);
// check CATALOGUE: each record builds, each seeded record regenerates with its set, each stored
// solution wins and star counts match; then the rated curve (generation/level_rater.h): at least
// three colours past the tutorials, no level past the first pack that forced moves alone solve,
// no board twice, and no pack whose mean difficulty falls from one third to the next. One line
// per problem. Without `rateCurve`, only the records are checked.
int CheckCatalogueCommand(const CommandContext& context, bool rateCurve);
inline int CheckCatalogueCommand(const CommandContext& context) {
    return CheckCatalogueCommand(context, true);
}

// The board of a catalogue entry, regenerated or built from its record; null with `problem` set
// when it cannot be had.
std::unique_ptr<LevelModel> BuildCatalogueLevel(const LevelPackEntry& entry,
                                                LevelGeneratorWrapper& wrapper,
                                                std::string& problem);
// rate FILE | --catalogue FILE [--format json|table]
int RateCommand(const CommandContext& context);
