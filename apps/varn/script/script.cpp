#include "apps/varn/script/script.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>

namespace varn {
namespace {

using Kind = ScriptCommand::Kind;
using VarnFramework::Utils::Math::Point2D;

// A malformed line, before the parser adds where it is.
struct LineError {
    std::string problem;
};

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

template <class T>
bool ParseWhole(const std::string& word, T& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

int ParseCount(const std::string& word, const std::string& what) {
    int value = 0;
    if (!ParseWhole(word, value) || value < 1 || value > MAX_SCRIPT_FRAMES) {
        throw LineError{what + " must be a whole number from 1 to " +
                        std::to_string(MAX_SCRIPT_FRAMES) + ", got '" + word + "'"};
    }
    return value;
}

double ParseSeconds(const std::string& word) {
    double value = 0;
    if (!ParseWhole(word, value) || !(value > 0) || value * 60 > MAX_SCRIPT_FRAMES) {
        throw LineError{"seconds must be a number above 0 and at most " +
                        std::to_string(MAX_SCRIPT_FRAMES / 60) + ", got '" + word + "'"};
    }
    return value;
}

float ParseFraction(const std::string& word) {
    float value = 0;
    if (!ParseWhole(word, value) || !(value >= 0 && value <= 1)) {
        throw LineError{"a screen position is a fraction from 0 to 1, got '" + word + "'"};
    }
    return value;
}

int ParseCoordinate(const std::string& word) {
    int value = 0;
    if (!ParseWhole(word, value) || value < 0) {
        throw LineError{"a cell coordinate is a whole number of at least 0, got '" + word + "'"};
    }
    return value;
}

void ExpectArguments(const std::vector<std::string>& words, std::size_t min, std::size_t max,
                     const std::string& usage) {
    const std::size_t given = words.size() - 1;
    if (given < min || given > max) {
        throw LineError{"expected '" + usage + "'"};
    }
}

std::vector<platform::Vector2> Points(const std::vector<std::string>& words, std::size_t count) {
    std::vector<platform::Vector2> points;
    for (std::size_t i = 0; i < count; ++i) {
        points.push_back({ParseFraction(words[1 + 2 * i]), ParseFraction(words[2 + 2 * i])});
    }
    return points;
}

std::vector<Point2D> Cells(const std::vector<std::string>& words) {
    std::vector<Point2D> cells;
    for (std::size_t i = 1; i + 1 < words.size(); i += 2) {
        cells.push_back({ParseCoordinate(words[i]), ParseCoordinate(words[i + 1])});
    }
    return cells;
}

bool IsKeyName(const std::string& name) {
    return name == "back" || (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z');
}

// `rest` is the line after the command word, for the one argument that may hold spaces.
ScriptCommand ParseCommand(const std::vector<std::string>& words, const std::string& rest) {
    const std::string& name = words[0];
    ScriptCommand command{.kind = Kind::Solve};
    if (name == "frames") {
        ExpectArguments(words, 1, 1, "frames N");
        command.kind = Kind::Frames;
        command.frames = ParseCount(words[1], "frames");
    } else if (name == "seconds") {
        ExpectArguments(words, 1, 1, "seconds S");
        command.kind = Kind::Seconds;
        command.seconds = ParseSeconds(words[1]);
    } else if (name == "down" || name == "move" || name == "up" || name == "tap") {
        ExpectArguments(words, 2, 2, name + " X Y");
        command.kind = name == "down"   ? Kind::Down
                       : name == "move" ? Kind::Move
                       : name == "up"   ? Kind::Up
                                        : Kind::Tap;
        command.points = Points(words, 1);
    } else if (name == "drag") {
        ExpectArguments(words, 4, 5, "drag X0 Y0 X1 Y1 [FRAMES]");
        command.kind = Kind::Drag;
        command.points = Points(words, 2);
        command.frames =
            words.size() == 6 ? ParseCount(words[5], "drag frames") : DEFAULT_DRAG_FRAMES;
    } else if (name == "key") {
        ExpectArguments(words, 1, 1, "key NAME");
        if (!IsKeyName(words[1])) {
            throw LineError{"unknown key '" + words[1] + "' (keys: back, a-z)"};
        }
        command.kind = Kind::Key;
        command.text = words[1];
    } else if (name == "cell") {
        ExpectArguments(words, 2, 2, "cell X Y");
        command.kind = Kind::Cell;
        command.cells = Cells(words);
    } else if (name == "path") {
        if (words.size() < 5 || words.size() % 2 == 0) {
            throw LineError{"expected 'path X0 Y0 X1 Y1 ... Xn Yn': two or more cells"};
        }
        command.kind = Kind::Path;
        command.cells = Cells(words);
    } else if (name == "solve") {
        ExpectArguments(words, 0, 0, "solve");
        command.kind = Kind::Solve;
    } else if (name == "screenshot") {
        ExpectArguments(words, 1, words.size(), "screenshot FILE");
        command.kind = Kind::Screenshot;
        command.text = rest;
    } else if (name == "wait-idle") {
        ExpectArguments(words, 0, 0, "wait-idle");
        command.kind = Kind::WaitIdle;
    } else {
        throw LineError{"unknown command '" + name + "'"};
    }
    return command;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

Script ParseScript(std::istream& text, const std::string& source) {
    Script script{.source = source};
    int lineNumber = 0;
    for (std::string line; std::getline(text, line);) {
        ++lineNumber;
        line = Trim(line.substr(0, line.find('#')));
        const std::vector<std::string> words = Words(line);
        if (words.empty()) {
            continue;
        }
        try {
            ScriptCommand command = ParseCommand(words, Trim(line.substr(words[0].size())));
            command.line = lineNumber;
            script.commands.push_back(std::move(command));
        } catch (const LineError& error) {
            throw ScriptError(source, lineNumber, error.problem);
        }
    }
    return script;
}

Script ReadScript(const std::string& file) {
    if (file == "-") {
        return ParseScript(std::cin, "stdin");
    }
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot open the script '" + file + "'");
    }
    return ParseScript(in, file);
}

}  // namespace varn
