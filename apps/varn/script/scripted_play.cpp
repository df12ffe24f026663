/*
 * Plays a script on a headless game and turns the outcome into a JSON report and an exit status.
 * The report folder and the script are checked before the game is touched, so a failure there
 * returns 2 with no report.
 */
#include "apps/varn/script/scripted_play.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "apps/varn/script/script_report.h"
#include "apps/varn/script/script_runner.h"

namespace varn {
namespace {

// Fails before the first frame rather than lose a whole run's report at the end.
void ExpectReportFolder(const std::string& report) {
    // A bare file name such as "r.json" has an empty parent path and means the current folder, so
    // it passes unchecked; "out/r.json" needs "out" to exist.
    const std::filesystem::path folder = std::filesystem::path(report).parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        throw std::runtime_error("report folder '" + folder.string() + "' does not exist");
    }
}

void WriteReport(const std::string& file, const nlohmann::ordered_json& report) {
    if (file.empty()) {
        std::cout << report.dump(2) << "\n" << std::flush;
        if (!std::cout) {
            throw std::runtime_error("cannot write the report to standard output");
        }
        return;
    }
    std::ofstream out(file);
    out << report.dump(2) << "\n";
    // A full disk shows only when the buffer is written out.
    out.close();
    if (!out) {
        throw std::runtime_error("cannot write the report '" + file + "'");
    }
}

}  // namespace

int RunScriptedPlay(const std::string& script, const std::string& report, HeadlessGame& game) {
    std::optional<Script> commands;
    try {
        ExpectReportFolder(report);
        commands = ReadScript(script);
    } catch (const std::runtime_error& error) {
        std::cerr << "varn: " << error.what() << "\n";
        return 2;
    }
    game.WaitForFirstScreen();
    int status = 0;
    nlohmann::ordered_json result;
    try {
        // Only a ScriptError becomes a report with status 1; an exception of an unrelated type
        // leaves this function before anything is written.
        RunScript(*commands, game);
        result = ScriptReport(game);
    } catch (const ScriptError& error) {
        std::cerr << "varn: " << error.what() << "\n";
        result = ScriptReport(game);
        result["error"] = error.what();
        status = 1;
    }
    try {
        WriteReport(report, result);
    } catch (const std::runtime_error& error) {
        std::cerr << "varn: " << error.what() << "\n";
        // An unwritable report gives 1 even when the script itself ran to its end.
        return 1;
    }
    return status;
}

}  // namespace varn
