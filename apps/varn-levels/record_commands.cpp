#include <algorithm>
// check: is a stored level record sound?
#include <ostream>

#include "apps/varn-levels/command.h"
#include "apps/varn-levels/generation_commands.h"
#include "apps/varn-levels/level_input.h"
#include "core/content_folder.h"
#include "core/level_factory.h"

namespace {

// Without a file, the catalogue of the content folder the game itself would read.
std::string ShippedCatalogue() {
    try {
        return (ContentFolder() / "levels" / "catalogue.json").string();
    } catch (const std::runtime_error& error) {
        throw LevelInputError(error.what());
    }
}

}  // namespace

int CheckCommand(const CommandContext& context) {
    std::vector<std::string> args = context.args;
    // Hand-made fixture catalogues are not packs for players: their curve is nobody's concern.
    const auto recordsOnly = std::ranges::find(args, "--records-only");
    const bool rated = recordsOnly == args.end();
    if (!rated)
        args.erase(recordsOnly);
    if (args.size() > 1)
        throw UsageError("check takes one level file at the most");
    if (args.empty())
        return CheckCatalogueCommand(
            {{ShippedCatalogue()}, context.in, context.out, context.err, context.colour}, rated);
    if (IsCatalogueFile(args[0]))
        return CheckCatalogueCommand({args, context.in, context.out, context.err, context.colour},
                                     rated);
    try {
        // Building the level as the game would also proves the record against the board's own
        // invariants.
        LevelFactory::CreateLevelModel(ReadLevelArgument(args[0], context.in));
    } catch (const LevelInputError& error) {
        context.out << error.what() << "\n";
        return EXIT_REFUSED;
    }
    context.out << "ok\n";
    return EXIT_OK;
}
