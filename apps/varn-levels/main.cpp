// varn-levels: the command-line level tool. Each command is one row of the table below; its code
// lives in the file of its group (record_commands.cpp, play_commands.cpp, show_command.cpp, ...).
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/varn-levels/analytics_report_command.h"
#include "apps/varn-levels/command.h"
#include "apps/varn-levels/daily_command.h"
#include "apps/varn-levels/generation_commands.h"
#include "apps/varn-levels/level_input.h"
#include "core/content_folder.h"
#include "varn_version.h"

namespace {

// main compares the name with the first argument and returns the result of run as the exit status.
// PrintUsage lists usage and summary, and the usage is printed again when the command throws
// UsageError.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(const CommandContext&);
};

// The order here is the order of the help text. main runs the first row whose name matches, so
// names must be unique.
constexpr Command COMMANDS[] = {
    {"check", "check [--records-only] [FILE]",
     "exit 0 for a sound level record or catalogue (the shipped catalogue without FILE; its "
     "rated curve too unless --records-only), else print what is broken",
     CheckCommand},
    {"play", "play FILE --moves LIST",
     "replay operations (TIP:D, undo:TIP, click:TILE; comma-separated) and print the board as JSON",
     PlayCommand},
    {"hint", "hint FILE --moves LIST", "replay operations and print the next hint as JSON",
     HintCommand},
    {"show", "show FILE", "draw the board and play it interactively as text", ShowCommand},
    {"generate", "generate --params FILE --seed N [--format json|text|svg]",
     "one generation attempt; print the level as a record, text or SVG, or exit 1 with rejected",
     GenerateCommand},
    {"replay", "replay FILE|-|CODE",
     "play a play record (a file or a share code) back on the rules and print how it ends: won, "
     "stars, and the operation where the rules refuse it",
     ReplayCommand},
    {"share", "share FILE|-",
     "print a play record as one short URL-safe code (VR1...), or a level record as a level "
     "code (VL1...); replay and varn --replay take both",
     ShareCommand},
    {"rate", "rate FILE|--catalogue FILE [--format json|table]",
     "solve each level with the tool's own search and print its difficulty, search effort, "
     "forced share, colours, longest path and size",
     RateCommand},
    {"search", "search --params FILE --level N",
     "search the seed of a level number and print {level, seed, iterations}", SearchCommand},
    {"bake",
     "bake --catalogue FILE --pack P --params-id ID --fill-up-to K [--enlarge] [--jobs J] "
     "[--params-dir DIR]",
     "fill the pack's missing levels with seeds and write the catalogue back", BakeCommand},
    {"daily", "daily [--date YYYY-MM-DD] [--format json|text|svg] [--params-dir DIR]",
     "the daily puzzle of a date (today without --date), printed as generate prints a level",
     DailyCommand},
    {"analytics", "analytics FILE... [--format table|json]",
     "per level, from the game's analytics event files: players who started it, players who won "
     "it, and the winners' median best stars",
     AnalyticsReportCommand},
};

// Every option and command, one line each.
void PrintUsage(std::ostream& out) {
    out << "usage: varn-levels [--content DIR] COMMAND ARGS...\n"
           "The level tool of Varn. FILE is a level record or a catalogue, or - for standard "
           "input.\n\n"
           "  --content DIR  read the shipped content (catalogue, parameter sets) from DIR\n"
           "  --version      print the version and the commit it was built from\n"
           "  --help         print this help\n\n";
    for (const Command& command : COMMANDS)
        out << "  " << command.usage << "  -  " << command.summary << "\n";
}

// Colour needs a terminal on standard output, NO_COLOR unset or empty, and a TERM other than
// "dumb". An unset TERM does not turn colour off.
bool ColourTerminal() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    // getenv returns null for an unset variable, so each pointer is tested before it is read or
    // made into a string_view.
    return isatty(STDOUT_FILENO) && !(noColour && *noColour) &&
           !(term && std::string_view(term) == "dumb");
}

// Takes `--content DIR` out of the arguments, wherever it stands; false when DIR is missing.
bool TakeContentOption(std::vector<std::string>& args) {
    // Only the first occurrence is taken. With it removed, "check --content D a.json" reaches the
    // command as "check a.json".
    const auto option = std::ranges::find(args, "--content");
    if (option == args.end())
        return true;
    if (option + 1 == args.end())
        return false;
    // The folder is set before the erase, which invalidates the iterator and the string it points
    // to.
    SetContentFolder(*(option + 1));
    // The end of the range is exclusive, so this removes two elements, the option and its folder.
    args.erase(option, option + 2);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // This has to come before args[0] is looked at, since the option may stand ahead of the
    // command name, and before a command runs and reads the content folder.
    if (!TakeContentOption(args)) {
        std::cerr << "varn-levels: --content needs a folder\n";
        return EXIT_USAGE;
    }
    if (!args.empty() && args[0] == "--version") {
        // The pieces are joined as adjacent string literals, so both macros must expand to
        // literals.
        std::cout << "varn-levels " VARN_VERSION " (commit " VARN_COMMIT ")\n";
        return EXIT_OK;
    }
    if (args.empty() || args[0] == "--help" || args[0] == "help") {
        // Help that was asked for goes to standard output and succeeds; a call without arguments
        // prints the same text to standard error and counts as a usage error.
        PrintUsage(args.empty() ? std::cerr : std::cout);
        return args.empty() ? EXIT_USAGE : EXIT_OK;
    }
    for (const Command& command : COMMANDS) {
        if (command.name != args[0])
            continue;
        // The command name is left out, so args[0] inside a command is its own first argument:
        // a.json for "show a.json".
        const CommandContext context{
            {args.begin() + 1, args.end()}, std::cin, std::cout, std::cerr, ColourTerminal()};
        try {
            // Handlers are tried in order, so the one for std::exception has to stay last, or it
            // would take over more specific exceptions derived from it. Only a usage error repeats
            // the usage line.
            return command.run(context);
        } catch (const UsageError& error) {
            std::cerr << "varn-levels " << command.name << ": " << error.what()
                      << "\nusage: varn-levels " << command.usage << "\n";
            return EXIT_USAGE;
        } catch (const LevelInputError& error) {
            // The message is printed without the command name, so it must make sense on its own.
            std::cerr << error.what() << "\n";
            return EXIT_REFUSED;
        } catch (const std::exception& error) {
            // Every known fault has its own message above; this keeps an unforeseen one from
            // ending the tool without a word.
            std::cerr << "varn-levels " << command.name << ": " << error.what() << "\n";
            return EXIT_REFUSED;
        }
    }
    // Reached only when no row matched, because a matching row returns from the try block or from
    // one of its handlers.
    std::cerr << "varn-levels: unknown command '" << args[0] << "'\n\n";
    PrintUsage(std::cerr);
    return EXIT_USAGE;
}
