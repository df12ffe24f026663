/*
 * Turns the words of the command line into one AppOptions, or throws std::invalid_argument with a
 * message about the word or combination that is wrong. ParseAppOptions walks the words once, and
 * small parsers for numbers, sizes, grids, margins and dates check a value as it is met, so
 * malformed text stops the walk there. Rules that involve several options wait until the walk is
 * over, when CheckEditorOptions and CheckScriptOptions also fill in the screen size their mode
 * prefers. Nothing here opens a file or a window; the result is plain data for the caller.
 */
#include "apps/varn/app_options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <string_view>

#include "core/level_record.h"
#include "generation/level_editor_grid.h"

namespace varn {
namespace {

// The whole of `text` as a number of at least `min`.
int ParseInt(const std::string& text, int min, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing `end` with the end of the text refuses trailing characters: "12x" stops at the x
    // and fails, though 12 was read. An empty text, a leading space or a plus sign is an error
    // from from_chars itself, and so is a number too large for int.
    if (error != std::errc() || end != text.data() + text.size() || value < min) {
        throw std::invalid_argument(what + " must be a whole number of at least " +
                                    std::to_string(min) + ", got '" + text + "'");
    }
    return value;
}

// Empty pieces are kept and there is at least one piece, so callers can check the shape by
// counting: "540x" gives "540" and "", which passes the count of two and is then refused by
// ParseInt, while "1x2x3" gives three.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

platform::PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> parts = Split(text, 'x');
    if (parts.size() != 2) {
        throw std::invalid_argument("--size must be WIDTHxHEIGHT, got '" + text + "'");
    }
    // ParseInt's minimum of 1 rules out an empty picture, so only the upper bound is left to check
    // below.
    const platform::PixelSize size{ParseInt(parts[0], 1, "--size width"),
                                   ParseInt(parts[1], 1, "--size height")};
    if (size.width > MAX_SCREEN_SIDE || size.height > MAX_SCREEN_SIDE) {
        throw std::invalid_argument("--size sides must be at most " +
                                    std::to_string(MAX_SCREEN_SIDE) + " pixels, got '" + text +
                                    "'");
    }
    return size;
}

// A script plays headless, through its own frames and screenshots, on a phone-sized screen
// unless --size says otherwise.
void CheckScriptOptions(AppOptions& options, bool sizeGiven) {
    if (options.script.empty()) {
        if (!options.report.empty()) {
            throw std::invalid_argument("--report goes with --script");
        }
        return;
    }
    if (!options.headless) {
        throw std::invalid_argument("--script runs headless only: add --headless");
    }
    // `frames` is tested for presence, not value, so --frames 1 is refused here too, although one
    // frame is what a headless run draws by default.
    if (options.frames || !options.screenshot.empty()) {
        throw std::invalid_argument(
            "--frames and --screenshot do not go with --script: use the script's own commands");
    }
    if (!sizeGiven) {
        options.size = {1080, 1920};
    }
}

// Columns come first: "5x9" becomes x = 5 and y = 9. Both sides must lie between 1 and
// MAX_LEVEL_SIDE.
VarnFramework::Utils::Math::Point2D ParseGrid(const std::string& text) {
    const std::vector<std::string> parts = Split(text, 'x');
    if (parts.size() != 2) {
        throw std::invalid_argument("--grid must be COLUMNSxROWS, got '" + text + "'");
    }
    const VarnFramework::Utils::Math::Point2D grid{ParseInt(parts[0], 1, "--grid columns"),
                                                   ParseInt(parts[1], 1, "--grid rows")};
    if (grid.x > MAX_LEVEL_SIDE || grid.y > MAX_LEVEL_SIDE) {
        throw std::invalid_argument("--grid sides must be at most " +
                                    std::to_string(MAX_LEVEL_SIDE) + " cells, got '" + text + "'");
    }
    return grid;
}

// The editor is a desktop tool of its own: no level to start on, a landscape window by default.
void CheckEditorOptions(AppOptions& options, bool gridGiven, bool sizeGiven) {
    if (!options.editor) {
        if (gridGiven || options.force) {
            throw std::invalid_argument("--grid and --force go with --editor");
        }
        return;
    }
    if (options.level || options.randomLevel || options.daily || !options.replay.empty()) {
        throw std::invalid_argument(
            "--editor cannot be used with --level, --random, --daily or --replay");
    }
    if (!sizeGiven) {
        // Replaces the portrait default that AppOptions starts with, so it must not run when
        // --size was given.
        options.size = EDITOR_SIZE;
    }
}

platform::ScreenInsets ParseInsets(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 4) {
        throw std::invalid_argument("--safe-area must be LEFT,TOP,RIGHT,BOTTOM pixels, got '" +
                                    text + "'");
    }
    auto inset = [](const std::string& part) {
        // A margin may be 0, unlike a size. The cast is spelled out because the braces below do
        // not accept an int variable as a float.
        return static_cast<float>(ParseInt(part, 0, "--safe-area margins"));
    };
    // The option lists left, top, right, bottom, but the insets are filled as left, bottom, right,
    // top, hence the parts 0, 3, 2, 1: "10,20,30,40" becomes {10, 40, 30, 20}.
    return {inset(parts[0]), inset(parts[3]), inset(parts[2]), inset(parts[1])};
}

// A varn: address, whatever the case of its scheme (browsers may pass "VARN://").
bool IsLink(const std::string& arg) {
    constexpr std::string_view SCHEME = "varn:";
    // The length is tested first so that std::equal, which is given no end for `arg`, cannot run
    // past it. The comparison is strict, so a bare "varn:" is no link and ends up as an unknown
    // argument.
    return arg.size() > SCHEME.size() &&
           std::equal(SCHEME.begin(), SCHEME.end(), arg.begin(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// YYYY-MM-DD or YYYY-MM-DDTHH:MM, a local time; midnight without the time.
platform::WallTime ParseDeviceDate(const std::string& text) {
    const auto wrong = [&text] {
        return std::invalid_argument(
            "--date: expected a local date as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got '" + text + "'");
    };
    const std::string_view whole(text);
    // substr shortens itself to what is there, so a text under ten characters reaches
    // ParseDailyDate whole instead of throwing here.
    const std::optional<DailyDate> date = ParseDailyDate(whole.substr(0, 10));
    if (!date)
        throw wrong();
    // The zeros stand for midnight; hour and minute are overwritten below when a time follows the
    // date.
    platform::LocalTime local{static_cast<int>(date->year()),
                              static_cast<int>(static_cast<unsigned>(date->month())),
                              static_cast<int>(static_cast<unsigned>(date->day())),
                              0,
                              0,
                              0,
                              0};
    if (whole.size() > 10) {
        const std::string_view time = whole.substr(10);
        // The size test comes first in the chain and guards the indexing after it. Exactly
        // "THH:MM" passes, so seconds or a lower-case t are refused.
        const bool shaped = time.size() == 6 && time[0] == 'T' && time[3] == ':' &&
                            std::isdigit(static_cast<unsigned char>(time[1])) &&
                            std::isdigit(static_cast<unsigned char>(time[2])) &&
                            std::isdigit(static_cast<unsigned char>(time[4])) &&
                            std::isdigit(static_cast<unsigned char>(time[5]));
        if (!shaped)
            throw wrong();
        // For "T07:45" this gives 0 * 10 + 7 = 7 and 4 * 10 + 5 = 45. Two digits can reach 99,
        // which is why the ranges are checked next.
        local.hour = (time[1] - '0') * 10 + (time[2] - '0');
        local.minute = (time[4] - '0') * 10 + (time[5] - '0');
        if (local.hour > 23 || local.minute > 59)
            throw wrong();
    }
    const std::optional<platform::WallTime> moment = platform::FromLocalTime(local);
    if (!moment)
        throw wrong();
    return *moment;
}

}  // namespace

AppOptions ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    // The defaults in AppOptions cannot tell "--size 540x960" from no --size at all, so these
    // flags remember what was really typed.
    bool sizeGiven = false, gridGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves the loop's own index, so the value is not read again as an argument. The next word
        // is taken as it stands, even with a leading dash, which is how "--frames -3" gets
        // ParseInt's message about the minimum.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) {
                throw std::invalid_argument(arg + " needs a value");
            }
            return args[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            options.frames = ParseInt(value(), 1, "--frames");
        } else if (arg == "--screenshot") {
            options.screenshot = value();
        } else if (arg == "--size") {
            options.size = ParseSize(value());
            sizeGiven = true;
        } else if (arg == "--safe-area") {
            options.safeArea = ParseInsets(value());
        } else if (arg == "--level") {
            const std::string& name = value();
            options.level = LevelUtils::ParseLevelName(name);
            if (!options.level) {
                throw std::invalid_argument("--level must name a level like 1-1 or star-3, got '" +
                                            name + "'");
            }
        } else if (arg == "--daily") {
            options.daily = true;
            // The date is optional: a following word that is no option or link is the date.
            if (i + 1 < args.size() && !args[i + 1].starts_with("-") && !IsLink(args[i + 1])) {
                // Once a word has been taken for the date it must be one: a wrong date is an
                // error, not today's puzzle.
                const std::string& text = args[++i];
                options.dailyDate = ParseDailyDate(text);
                if (!options.dailyDate) {
                    throw std::invalid_argument(
                        "--daily: expected a calendar date as YYYY-MM-DD, got '" + text + "'");
                }
            }
        } else if (arg == "--date") {
            options.date = ParseDeviceDate(value());
        } else if (arg == "--editor") {
            options.editor = true;
            // The record's name is optional, like --daily's date.
            if (i + 1 < args.size() && !args[i + 1].starts_with("-") && !IsLink(args[i + 1])) {
                options.editorLevel = args[++i];
                try {
                    CheckLevelName(options.editorLevel);
                } catch (const std::invalid_argument& e) {
                    // The prefix tells the player which option the name came from.
                    throw std::invalid_argument(std::string("--editor: ") + e.what());
                }
            }
        } else if (arg == "--grid") {
            options.editorGrid = ParseGrid(value());
            gridGiven = true;
        } else if (arg == "--force") {
            options.force = true;
        } else if (arg == "--random") {
            options.randomLevel = true;
        } else if (arg == "--color-symbols") {
            options.colorSymbols = true;
        } else if (arg == "--lang") {
            options.language = value();
            // An empty name is refused because an empty `language` means the device's own.
            const bool plain =
                !options.language.empty() && options.language.size() <= 16 &&
                std::all_of(options.language.begin(), options.language.end(), [](unsigned char c) {
                    return std::isalpha(c) || c == '-' || c == '_';
                });
            if (!plain) {
                throw std::invalid_argument(
                    "--lang must name a language like en, ar or pt-BR, got '" + options.language +
                    "'");
            }
        } else if (arg == "--replay") {
            options.replay = value();
        } else if (arg == "--notification") {
            options.notification = ParseInt(value(), 0, "--notification");
        } else if (arg == "--script") {
            options.script = value();
        } else if (arg == "--report") {
            options.report = value();
        } else if (arg == "--help" || arg == "-h") {
            // Only sets a flag; the remaining words are still parsed and can still throw.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (IsLink(arg)) {
            // A repeated option replaces its earlier value, but a second link is refused.
            if (!options.link.empty()) {
                throw std::invalid_argument("only one varn:// link at a time");
            }
            if (arg.size() > MAX_LINK_LENGTH) {
                throw std::invalid_argument("the varn:// link is longer than " +
                                            std::to_string(MAX_LINK_LENGTH) + " characters");
            }
            options.link = arg;
        } else {
            throw std::invalid_argument("unknown argument '" + arg + "'");
        }
    }
    // Checked after the loop, so the order in which the options were typed does not matter.
    if (options.level && options.randomLevel) {
        throw std::invalid_argument("--level and --random cannot be used together");
    }
    if (options.daily && (options.level || options.randomLevel)) {
        throw std::invalid_argument("--daily cannot be used with --level or --random");
    }
    if (!options.replay.empty() && (options.level || options.randomLevel || options.daily)) {
        throw std::invalid_argument("--replay cannot be used with --level, --random or --daily");
    }
    CheckEditorOptions(options, gridGiven, sizeGiven);
    // The editor counts as having a size, so the script's 1080x1920 cannot replace the one
    // CheckEditorOptions chose.
    CheckScriptOptions(options, sizeGiven || options.editor);
    return options;
}

}  // namespace varn
