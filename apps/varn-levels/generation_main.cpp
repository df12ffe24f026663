// The level tool's entry point for the generation commands, until the shared command table
// takes them in.
#include <iostream>

#include "apps/varn-levels/command_options.h"
#include "apps/varn-levels/generation_commands.h"
#include "generation/level_generator_parameters.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's name.
    const std::vector<std::string> words(argv + 1, argv + argc);
    // Must come first, because the code below reads words[0] without another check.
    if (words.empty()) {
        std::cerr << "usage: varn-levels generate|search|bake|check ...\n";
        return 2;
    }
    // For `search --level 4` this leaves "--level" and "4"; the command name is not passed on.
    const std::vector<std::string> args(words.begin() + 1, words.end());
    try {
        if (words[0] == "generate")
            return GenerateCommand(args);
        if (words[0] == "search")
            return SearchCommand(args);
        if (words[0] == "bake")
            return BakeCommand(args);
        // The size is tested before args[0] is read. A check with more arguments, or of a file
        // that is not a catalogue, falls through to the unknown command message.
        if (words[0] == "check" && args.size() == 1 && IsCatalogueFile(args[0]))
            return CheckCatalogue(args[0], DefaultParameterSetFolder());
        std::cerr << "unknown command " << words[0] << "\n";
        return 2;
    } catch (const CommandUsageError& error) {
        std::cerr << "varn-levels " << words[0] << ": " << error.what() << "\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
}
