#include "apps/varn/script/scripted_play.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "apps/varn/script/board_scripted_game.h"
#include "apps/varn/script/script_report.h"
#include "apps/varn/script/script_runner.h"
#include "board/level_utils.h"

namespace varn {
namespace {

// Fails before the first frame rather than lose a whole run's report at the end.
void ExpectReportFolder(const std::string& report) {
    const std::filesystem::path folder = std::filesystem::path(report).parent_path();
    if (!report.empty() && !folder.empty() && !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("report folder '" + folder.string() + "' does not exist");
    }
}

void WriteReport(const std::string& file, const nlohmann::ordered_json& report) {
    if (file.empty()) {
        std::cout << report.dump(2) << "\n";
        return;
    }
    std::ofstream out(file);
    out << report.dump(2) << "\n";
    if (!out) {
        throw std::runtime_error("cannot write the report '" + file + "'");
    }
}

// The whole of `text` as a number from `min` to `max`.
int ParseInt(const std::string& text, int min, int max, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
        throw std::invalid_argument(what + " must be a whole number from " + std::to_string(min) +
                                    " to " + std::to_string(max) + ", got '" + text + "'");
    }
    return value;
}

// "A" "x" "B": the two sides of a separator, or an error naming the expected form.
std::pair<std::string, std::string> SplitPair(const std::string& text, char separator,
                                              const std::string& form) {
    const auto at = text.find(separator);
    if (at == std::string::npos) {
        throw std::invalid_argument(form + ", got '" + text + "'");
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

platform::PixelSize ParseSize(const std::string& text) {
    const auto [width, height] = SplitPair(text, 'x', "--size must be WIDTHxHEIGHT");
    return {ParseInt(width, 1, MAX_SCREEN_SIDE, "--size width"),
            ParseInt(height, 1, MAX_SCREEN_SIDE, "--size height")};
}

// Levels as players name them, as the game's own --level takes them: "1-1" is the first.
ScriptedGame::Level ParseLevel(const std::string& text) {
    const std::optional<LevelUtils::Level> level = LevelUtils::ParseLevelName(text);
    if (!level) {
        throw std::invalid_argument("--level must name a level like 1-1 or star-3, got '" + text +
                                    "'");
    }
    return *level;
}

// Refuses a level the catalogue does not have: the board would quietly play a random one.
void ExpectLevel(const BoardContent& content, const std::optional<ScriptedGame::Level>& level) {
    if (!level) {
        return;
    }
    const LevelPackEntry* entry =
        content.levelPacksConfig.GetLevel(level->first(), level->second());
    if (!entry || entry->IsEmpty()) {
        throw std::runtime_error("--level " + LevelUtils::GetLevelName(*level) +
                                 ": the catalogue has no such level");
    }
}

}  // namespace

bool IsScriptedPlay(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--script") != args.end();
}

ScriptedPlayOptions ParseScriptedPlayOptions(const std::vector<std::string>& args) {
    ScriptedPlayOptions options;
    bool headless = false, level = false, random = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--headless") {
            headless = true;
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--report") {
            options.report = value();
        } else if (arg == "--size") {
            options.size = ParseSize(value());
        } else if (arg == "--level") {
            options.level = ParseLevel(value());
            level = true;
        } else if (arg == "--random") {
            options.level.reset();
            random = true;
        } else {
            throw std::invalid_argument("unknown argument '" + arg + "' for a scripted run");
        }
    }
    if (!headless) {
        throw std::invalid_argument("--script runs headless only: add --headless");
    }
    if (level && random) {
        throw std::invalid_argument("--level and --random exclude each other");
    }
    return options;
}

int RunScriptedPlay(const ScriptedPlayOptions& options) {
    std::optional<Script> script;
    std::optional<BoardContent> content;
    try {
        ExpectReportFolder(options.report);
        script = ReadScript(options.script);
        content = LoadBoardContent(options.contentDir);
        ExpectLevel(*content, options.level);
    } catch (const std::runtime_error& error) {
        std::cerr << "varn: " << error.what() << "\n";
        return 2;
    }
    try {
        BoardScriptedGame game(*content, options.size, options.level);
        int status = 0;
        nlohmann::ordered_json report;
        try {
            RunScript(*script, game);
            report = ScriptReport(game);
        } catch (const ScriptError& error) {
            std::cerr << "varn: " << error.what() << "\n";
            report = ScriptReport(game);
            report["error"] = error.what();
            status = 1;
        }
        WriteReport(options.report, report);
        return status;
    } catch (const std::exception& error) {
        std::cerr << "varn: " << error.what() << "\n";
        return 1;
    }
}

}  // namespace varn
