// varn_kill_check VARN TRIALS SEED: the game killed without warning keeps what it stored. Each
// trial starts `varn --headless` on a fresh data folder with a script that accepts the consent
// screen and wins level after level, kills it with SIGKILL at a random moment, then checks the
// data folder as the next start would find it:
// - the preference file passes SQLite's integrity check;
// - whatever the game logged as stored (its log file is written line by line) is in the store,
//   and every level won more than a second of game time before the kill is stored as won;
// - the game starts again on the folder without an error line and without setting a file aside.
// Exit 0 when every trial passes. The trials' moments come from SEED, so a failure repeats.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// Accepts the consent screen, then wins the levels one after the other, going on through the
// result window.
std::string PlayScript() {
    std::string script = "tap 0.5 0.82\nframes 30\n";
    for (int level = 0; level < 3; ++level)
        script += "solve\nwait-idle\npress GameplayContinueButton\nseconds 2\n"
                  "press ResultContinueButton\nseconds 1\n";
    return script;
}

pid_t Start(const std::vector<std::string>& command, const std::filesystem::path& messages) {
    std::vector<char*> argv;
    for (const std::string& arg : command)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        child = -1;
    posix_spawn_file_actions_destroy(&actions);
    return child;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The single text answer of `sql` on the file, or the error.
std::string Ask(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_text(statement, 0))
            answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        else
            answer = std::string("error: ") + sqlite3_errmsg(db);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return answer;
}

// The highest level of the first pack the log says was started ("[Gameplay] 1-3" is 3).
int LastLevelStarted(const std::string& log) {
    int last = 0;
    for (size_t at = log.find("[Gameplay] 1-"); at != std::string::npos;
         at = log.find("[Gameplay] 1-", at + 1))
        last = std::max(last, std::atoi(log.c_str() + at + 13));
    return last;
}

// Levels of the first pack that the stored progress holds as completed.
int LevelsStoredCompleted(const std::filesystem::path& store) {
    const std::string text =
        Ask(store, "SELECT value FROM preferences WHERE key = 'LevelPacks.Save'");
    const nlohmann::json save = nlohmann::json::parse(text, nullptr, false);
    int completed = 0;
    if (save.is_object() && save.contains("packs") && !save["packs"].empty()) {
        for (const auto& level : save["packs"][0].value("levels", nlohmann::json::array()))
            completed += level.value("stars", -1) >= 0;
    }
    return completed;
}

// What is wrong with the data folder after a kill (or, `clean`, after a whole run); empty when
// nothing is.
std::string CheckFolder(const std::string& varn, const std::filesystem::path& data, bool clean) {
    const std::filesystem::path store = data / "preferences.db";
    if (std::filesystem::exists(store)) {
        const std::string check = Ask(store, "PRAGMA integrity_check");
        if (check != "ok")
            return "integrity check: " + check;
        const std::string log = ReadAll(data / "varn.log");
        if (log.find("[Consent] Accepted") != std::string::npos &&
            Ask(store, "SELECT value FROM preferences WHERE key = 'result_gdpr'") != "1")
            return "the consent was logged as stored but is not in the store";
        // A won level is stored a second of game time after the win; the level before the one
        // being played was won more than two seconds before it began, so it must be stored. A
        // whole run ends by writing what waits.
        const int started = LastLevelStarted(log);
        const int completed = LevelsStoredCompleted(store);
        if (completed < (clean ? started - 1 : started - 2))
            return "level 1-" + std::to_string(started) + " was started but only " +
                   std::to_string(completed) + " levels are stored as completed";
    }
    const std::filesystem::path messages = data / "restart.err";
    const pid_t restart = Start({varn, "--headless", "--frames", "2"}, messages);
    int status = 0;
    if (restart < 0 || waitpid(restart, &status, 0) != restart || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return "the next start failed (" + std::to_string(status) + "): " + ReadAll(messages);
    const std::string said = ReadAll(messages);
    if (said.find("error:") != std::string::npos)
        return "the next start reported: " + said;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            return "the next start set " + entry.path().filename().string() + " aside";
    }
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: varn_kill_check VARN TRIALS SEED\n";
        return 2;
    }
    const std::string varn = argv[1];
    const int trials = std::atoi(argv[2]);
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[3])));
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("varn_kill_" + std::to_string(getpid()));
    std::filesystem::create_directories(base);
    const std::filesystem::path script = base / "play.script";
    std::ofstream(script) << PlayScript();

    // A whole run, unkilled, gives the span the kills fall in; it must itself keep everything.
    const auto start = std::chrono::steady_clock::now();
    std::string problem;
    int failures = 0;
    std::chrono::milliseconds span{0};
    for (int trial = 0; trial <= trials; ++trial) {
        const std::filesystem::path data = base / ("trial" + std::to_string(trial));
        std::filesystem::create_directories(data);
        setenv("VARN_DATA_DIR", data.c_str(), 1);
        const pid_t game =
            Start({varn, "--headless", "--script", script.string(), "--size", "360x640"},
                  data / "play.err");
        int status = 0;
        std::chrono::milliseconds moment{0};
        if (trial == 0) {
            waitpid(game, &status, 0);
            span = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - start);
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                problem = "the unkilled run failed: " + ReadAll(data / "play.err");
        } else {
            moment = std::chrono::milliseconds(random() % (span.count() + 1));
            std::this_thread::sleep_for(moment);
            kill(game, SIGKILL);
            waitpid(game, &status, 0);
        }
        if (problem.empty())
            problem = CheckFolder(varn, data, trial == 0);
        if (!problem.empty()) {
            std::cerr << "FAILED: trial " << trial << " (killed after " << moment.count()
                      << " ms): " << problem << "\n";
            ++failures;
            problem.clear();
        } else {
            std::filesystem::remove_all(data);
        }
    }
    std::cout << trials << " kills within " << span.count() << " ms of play, " << failures
              << " failed\n";
    if (failures == 0)
        std::filesystem::remove_all(base);
    return failures == 0 ? 0 : 1;
}
