// Runs a play script the way `varn --headless --script` does and checks the report against the
// script's own expectations about the report at its end, written as comments so the script
// stays a plain play script:
//   #expect POINTER JSON     the report's value at the JSON pointer equals JSON
//   #expect-status N         the run's exit status (0 unless given)
//   #expect-error TEXT       the report's "error" holds TEXT
//   #expect-message TEXT     what the run printed on its error output holds TEXT
//   #expect-png FILE W H     the run saved FILE as a W x H PNG picture
// Usage: varn_script_fixture_check SCRIPT REPORT [ARGS...]; ARGS go to the run as they are. The
// content comes from VARN_CONTENT_DIR, else the sources. Exit 0 when every expectation holds.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/varn/script/scripted_play.h"

namespace {

using Json = nlohmann::ordered_json;

struct Expectations {
    std::vector<std::pair<std::string, Json>> values;
    int status = 0;
    std::vector<std::string> errors;
    std::vector<std::string> messages;
    struct Png {
        std::string file;
        int width, height;
    };
    std::vector<Png> pngs;
};

Expectations ReadExpectations(const std::string& script) {
    Expectations expected;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string tag;
        words >> tag;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (tag == "#expect") {
            const auto space = rest.find(' ');
            expected.values.emplace_back(rest.substr(0, space),
                                         Json::parse(rest.substr(space + 1)));
        } else if (tag == "#expect-status") {
            expected.status = std::stoi(rest);
        } else if (tag == "#expect-error") {
            expected.errors.push_back(rest);
        } else if (tag == "#expect-message") {
            expected.messages.push_back(rest);
        } else if (tag == "#expect-png") {
            Expectations::Png png;
            std::istringstream(rest) >> png.file >> png.width >> png.height;
            expected.pngs.push_back(png);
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
          const std::string& reportFile) {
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
    return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: varn_script_fixture_check SCRIPT REPORT [ARGS...]\n";
        return 2;
    }
    const std::string script = argv[1], report = argv[2];
    std::filesystem::remove(report);
    std::vector<std::string> args{"--headless", "--script", script, "--report", report};
    args.insert(args.end(), argv + 3, argv + argc);
    varn::ScriptedPlayOptions options = varn::ParseScriptedPlayOptions(args);
    const char* content = std::getenv("VARN_CONTENT_DIR");
    options.contentDir = content ? content : VARN_SOURCE_CONTENT_DIR;
    // The run's messages are shown and kept for the checks.
    std::ostringstream messages;
    std::streambuf* const stderrBuffer = std::cerr.rdbuf(messages.rdbuf());
    const int status = varn::RunScriptedPlay(options);
    std::cerr.rdbuf(stderrBuffer);
    std::cerr << messages.str();
    return Check(ReadExpectations(script), status, messages.str(), report);
}
