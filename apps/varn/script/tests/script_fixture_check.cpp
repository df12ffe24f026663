// Plays a script with the game itself, `varn --headless --script SCRIPT --report REPORT ARGS...`,
// and checks the report at its end against the script's own expectations, written as comments
// so the script stays a plain play script:
//   #expect POINTER JSON     the report's value at the JSON pointer equals JSON
//   #expect-status N         the run's exit status (0 unless given)
//   #expect-error TEXT       the report's "error" holds TEXT
//   #expect-text TEXT        one of the report's "texts" (as drawn at the end) is TEXT
//   #expect-message TEXT     what the run printed on its error output holds TEXT
//   #expect-png FILE W H     the run saved FILE as a W x H PNG picture
//   #new-player              the game starts as on a first run; otherwise as for a player who
//                            has accepted the consent screen
//   #same-player             the data folder is kept as an earlier run left it (a restart)
//   #stored KEY JSON         the game starts with the JSON text stored under KEY (a player's
//                            progress, say one past the tutorial)
//   #stored-int KEY N        the game starts with the integer N stored under KEY
//   #data-file NAME TEXT     the game starts with a file NAME holding TEXT in its data folder
//                            (what a store or the system leaves there)
//   #expect-stored KEY POINTER JSON  the JSON text the game stored under KEY, read from its
//                            preference file after the run, has JSON at the pointer
//   #expect-event NAME [JSON], #expect-hosted-event NAME [JSON], #user-property NAME  the
//                            analytics events of the run, in order (see event_expectations.h)
//   #expect-stored-text KEY TEXT  the game stored exactly TEXT under KEY (absent: nothing)
//   #expect-file FILE POINTER JSON   the JSON file FILE of the run's data folder (a level record
//                            the editor saved) has JSON at the pointer
// Usage: varn_script_fixture_check VARN SCRIPT REPORT DATA_DIR [ARGS...]. DATA_DIR is made anew
// as the run's data folder unless the player is the same. Exit 0 when every expectation holds.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/varn/game_preferences.h"
#include "apps/varn/script/tests/event_expectations.h"
#include "framework/preferences.h"
#include "framework/scene_behaviours.h"

namespace {

using Json = nlohmann::ordered_json;

struct Expectations {
    std::vector<std::pair<std::string, Json>> values;
    int status = 0;
    std::vector<std::string> errors;
    std::vector<std::string> texts;
    std::vector<std::string> messages;
    struct Png {
        std::string file;
        int width, height;
    };
    std::vector<Png> pngs;
    bool newPlayer = false;
    bool samePlayer = false;
    std::vector<std::pair<std::string, std::string>> given;  // #stored: key, JSON text
    std::vector<std::pair<std::string, int>> givenInts;      // #stored-int: key, value
    std::vector<std::pair<std::string, std::string>> files;  // #data-file: name, text
    struct Stored {
        std::string key, pointer;
        Json value;
    };
    std::vector<Stored> stored;
    struct SavedFile {
        std::string file, pointer;
        Json value;
    };
    std::vector<SavedFile> savedFiles;
    events::ExpectedEvents events;
    std::vector<std::pair<std::string, std::string>> storedTexts;  // key, text
};

// "POINTER JSON" or "NAME POINTER JSON" of an expectation line; throws naming the line.
Json ValueAfter(std::istringstream& fields, const std::string& where) {
    std::string value;
    std::getline(fields >> std::ws, value);
    const Json parsed = Json::parse(value, nullptr, false);
    if (parsed.is_discarded())
        throw std::runtime_error(where + ": the expected value is no JSON");
    return parsed;
}

// Throws std::runtime_error for an expectation it cannot read, so that a typo fails the test
// rather than check nothing.
Expectations ReadExpectations(const std::string& script) {
    Expectations expected;
    std::ifstream in(script);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (tag == "#expect") {
            const auto space = rest.find(' ');
            const Json value = Json::parse(rest.substr(space + 1), nullptr, false);
            if (value.is_discarded()) {
                throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                         ": the expected value is no JSON");
            }
            expected.values.emplace_back(rest.substr(0, space), value);
        } else if (tag == "#expect-status") {
            expected.status = std::stoi(rest);
        } else if (tag == "#expect-error") {
            expected.errors.push_back(rest);
        } else if (tag == "#expect-text") {
            expected.texts.push_back(rest);
        } else if (tag == "#expect-message") {
            expected.messages.push_back(rest);
        } else if (tag == "#new-player") {
            expected.newPlayer = true;
        } else if (tag == "#same-player") {
            expected.samePlayer = true;
        } else if (tag == "#stored") {
            const auto space = rest.find(' ');
            const std::string text = space == std::string::npos ? "" : rest.substr(space + 1);
            if (Json::parse(text, nullptr, false).is_discarded()) {
                throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                         ": the stored value is no JSON");
            }
            expected.given.emplace_back(rest.substr(0, space), text);
        } else if (tag == "#stored-int") {
            std::istringstream fields(rest);
            std::string key;
            int value = 0;
            if (!(fields >> key >> value)) {
                throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                         ": #stored-int needs a key and an integer");
            }
            expected.givenInts.emplace_back(key, value);
        } else if (tag == "#expect-stored") {
            Expectations::Stored stored;
            std::istringstream fields(rest);
            fields >> stored.key >> stored.pointer;
            std::string value;
            std::getline(fields >> std::ws, value);
            stored.value = Json::parse(value, nullptr, false);
            if (stored.value.is_discarded()) {
                throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                         ": the expected stored value is no JSON");
            }
            expected.stored.push_back(stored);
        } else if (tag == "#expect-file") {
            Expectations::SavedFile file;
            std::istringstream fields(rest);
            fields >> file.file >> file.pointer;
            file.value = ValueAfter(fields, script + ":" + std::to_string(lineNumber));
            expected.savedFiles.push_back(file);
        } else if (tag == "#data-file") {
            const auto space = rest.find(' ');
            const std::string name = rest.substr(0, space);
            if (name.empty() || name.find('/') != std::string::npos || name.starts_with(".")) {
                throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                         ": a data file is named by a plain file name");
            }
            expected.files.emplace_back(
                name, space == std::string::npos ? std::string() : rest.substr(space + 1));
        } else if (tag == "#expect-stored-text") {
            const auto space = rest.find(' ');
            expected.storedTexts.emplace_back(rest.substr(0, space), space == std::string::npos
                                                                         ? std::string()
                                                                         : rest.substr(space + 1));
        } else if (tag == "#expect-png") {
            Expectations::Png png;
            std::istringstream(rest) >> png.file >> png.width >> png.height;
            expected.pngs.push_back(png);
        } else if (events::ReadExpectation(tag, rest, expected.events)) {
        } else if (tag.starts_with("#expect")) {
            throw std::runtime_error(script + ":" + std::to_string(lineNumber) +
                                     ": unknown expectation '" + tag + "'");
        }
    }
    return expected;
}

// Width and height from a PNG's header; (0, 0) when the file is no PNG.
std::pair<int, int> PngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!in || !std::equal(signature, signature + 8, header)) {
        return {0, 0};
    }
    auto word = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

int Check(const Expectations& expected, int status, const std::string& messages,
          const std::string& reportFile, const events::Collector* collector,
          const std::filesystem::path& data) {
    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    };
    if (status != expected.status) {
        fail("exit status " + std::to_string(status) + ", expected " +
             std::to_string(expected.status));
    }
    Json report;
    if (std::ifstream in(reportFile); in) {
        report = Json::parse(in);
        std::cout << report.dump(2) << "\n";
    }
    for (const auto& [pointer, value] : expected.values) {
        const Json::json_pointer at(pointer);
        if (!report.contains(at)) {
            fail(pointer + " is missing from the report");
        } else if (report[at] != value) {
            fail(pointer + " is " + report[at].dump() + ", expected " + value.dump());
        }
    }
    for (const std::string& text : expected.errors) {
        if (!report.contains("error") ||
            report["error"].get<std::string>().find(text) == std::string::npos) {
            fail("the report's error does not hold '" + text + "'");
        }
    }
    for (const std::string& text : expected.texts) {
        const Json drawn = report.value("texts", Json::array());
        if (std::find(drawn.begin(), drawn.end(), Json(text)) == drawn.end())
            fail("no text of the report is '" + text + "'");
    }
    for (const std::string& text : expected.messages) {
        if (messages.find(text) == std::string::npos) {
            fail("the run's messages do not hold '" + text + "'");
        }
    }
    for (const auto& png : expected.pngs) {
        if (PngSize(png.file) != std::pair(png.width, png.height)) {
            fail(png.file + " is no " + std::to_string(png.width) + "x" +
                 std::to_string(png.height) + " PNG");
        }
    }
    for (const Expectations::SavedFile& file : expected.savedFiles) {
        std::ifstream in(data / file.file);
        const Json text = in ? Json::parse(in, nullptr, false) : Json();
        const Json::json_pointer pointer(file.pointer);
        if (text.is_discarded() || !text.contains(pointer)) {
            fail(file.file + " has nothing at " + file.pointer);
        } else if (text.at(pointer) != file.value) {
            fail(file.file + file.pointer + " is " + text.at(pointer).dump() + ", expected " +
                 file.value.dump());
        }
    }
    if (!expected.stored.empty() || !expected.storedTexts.empty()) {
        const varn::GamePreferences preferences;  // the run's own preference file
        for (const auto& [key, text] : expected.storedTexts) {
            const std::string found =
                VarnFramework::Storage::Preferences().GetString(key, "absent");
            if (found != text)
                fail("stored " + key + " is '" + found + "', expected '" + text + "'");
        }
        for (const Expectations::Stored& stored : expected.stored) {
            const Json text = Json::parse(
                VarnFramework::Storage::Preferences().GetString(stored.key), nullptr, false);
            const Json::json_pointer pointer(stored.pointer);
            if (text.is_discarded() || !text.contains(pointer)) {
                fail("stored " + stored.key + " has nothing at " + stored.pointer);
            } else if (text.at(pointer) != stored.value) {
                fail("stored " + stored.key + stored.pointer + " is " + text.at(pointer).dump() +
                     ", expected " + stored.value.dump());
            }
        }
    }
    if (collector)
        collector->Check(expected.events, data, fail);
    return failures == 0 ? 0 : 1;
}

// A fresh data folder, for a returning player one whose consent is stored.
void PrepareDataFolder(const std::filesystem::path& folder, bool newPlayer) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    setenv("VARN_DATA_DIR", folder.c_str(), 1);
    if (!newPlayer) {
        const varn::GamePreferences preferences;
        VarnFramework::Storage::Preferences().SetInt(VarnFramework::loading::CONSENT_KEY, 1);
    }
}

// Runs the command with its error output into `messages`; its exit status, or -1.
int Run(const std::vector<std::string>& command, const std::filesystem::path& messages) {
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::cerr << "usage: varn_script_fixture_check VARN SCRIPT REPORT DATA_DIR [ARGS...]\n";
        return 2;
    }
    const std::string varn = argv[1], script = argv[2], report = argv[3];
    const std::filesystem::path data = argv[4];
    Expectations expected;
    try {
        expected = ReadExpectations(script);
    } catch (const std::runtime_error& error) {
        std::cerr << "varn_script_fixture_check: " << error.what() << "\n";
        return 2;
    }
    std::filesystem::remove(report);
    if (expected.samePlayer)
        setenv("VARN_DATA_DIR", data.c_str(), 1);
    else
        PrepareDataFolder(data, expected.newPlayer);
    if (!expected.given.empty() || !expected.givenInts.empty()) {
        const varn::GamePreferences preferences;
        for (const auto& [key, text] : expected.given)
            VarnFramework::Storage::Preferences().SetString(key, text);
        for (const auto& [key, value] : expected.givenInts)
            VarnFramework::Storage::Preferences().SetInt(key, value);
    }
    std::unique_ptr<events::Collector> collector;
    if (!expected.events.empty())
        collector = std::make_unique<events::Collector>();
    for (const auto& [name, text] : expected.files)
        std::ofstream(data / name, std::ios::binary) << text;
    std::vector<std::string> command{varn, "--headless", "--script", script, "--report", report};
    command.insert(command.end(), argv + 5, argv + argc);
    const std::filesystem::path messagesFile = data / "messages.txt";
    const int status = Run(command, messagesFile);
    const std::string messages = ReadAll(messagesFile);
    std::cerr << messages;
    return Check(expected, status, messages, report, collector.get(), data);
}
