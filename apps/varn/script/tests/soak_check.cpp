// varn_soak_check VARN MINUTES SEED: MINUTES of simulated random play, headless, on the build it
// is given (the test build runs under the address and undefined-behaviour sanitizers, which fail
// the run on a leak or undefined behaviour). The play is a script of random pointer drags, taps
// anywhere on the screen (buttons and tabs included), restarts, hints and level changes, made
// from SEED so that a failure repeats. It passes when the run ends well, logs no warning or
// error line and no sanitizer report, and its memory stays flat: the second half of the run may
// not grow past the first half by more than a small margin.
#include <fcntl.h>
#include <spawn.h>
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

namespace {

constexpr int FRAMES_PER_MINUTE = 3600;

std::string RandomPlay(int minutes, std::mt19937& random) {
    auto fraction = [&] { return std::to_string(static_cast<int>(random() % 1000) / 1000.0); };
    std::string script = "tap 0.5 0.82\nframes 30\n";  // the consent screen
    for (int frames = 0; frames < minutes * FRAMES_PER_MINUTE;) {
        const unsigned pick = random() % 100;
        if (pick < 45) {
            const int steps = 4 + static_cast<int>(random() % 30);
            script += "drag " + fraction() + " " + fraction() + " " + fraction() + " " +
                      fraction() + " " + std::to_string(steps) + "\n";
            frames += steps + 2;
        } else if (pick < 80) {
            script += "tap " + fraction() + " " + fraction() + "\n";
            frames += 2;
        } else if (pick < 90) {
            const char keys[] = {'r', 'h', 'n', 'p'};
            script += std::string("key ") + keys[random() % 4] + "\nframes 10\n";
            frames += 12;
        } else {
            const int wait = 1 + static_cast<int>(random() % 120);
            script += "frames " + std::to_string(wait) + "\n";
            frames += wait;
        }
    }
    return script;
}

// Resident memory of the process in kB; 0 once it is gone.
long ResidentKb(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::atol(line.c_str() + 6);
    }
    return 0;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: varn_soak_check VARN MINUTES SEED\n";
        return 2;
    }
    const int minutes = std::atoi(argv[2]);
    std::mt19937 random(static_cast<unsigned>(std::atoi(argv[3])));
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("varn_soak_" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    setenv("VARN_DATA_DIR", data.c_str(), 1);
    // The address sanitizer holds freed memory back up to its quarantine (256 MB unless told):
    // a small one keeps that from looking like growth.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           ((sanitizer ? std::string(sanitizer) + ":" : std::string()) + "quarantine_size_mb=16")
               .c_str(),
           1);
    const std::filesystem::path script = data / "soak.script";
    std::ofstream(script) << RandomPlay(minutes, random);
    const std::filesystem::path messages = data / "soak.err";

    std::vector<std::string> command = {argv[1],         "--headless", "--script",
                                        script.string(), "--size",     "360x640"};
    std::vector<char*> args;
    for (std::string& arg : command)
        args.push_back(arg.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, messages.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t game = 0;
    if (posix_spawn(&game, args[0], &actions, nullptr, args.data(), environ) != 0) {
        std::cerr << "varn_soak_check: cannot start " << args[0] << "\n";
        return 2;
    }
    posix_spawn_file_actions_destroy(&actions);

    std::vector<long> samples;
    int status = 0;
    while (waitpid(game, &status, WNOHANG) == 0) {
        if (const long kb = ResidentKb(game))
            samples.push_back(kb);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    int failures = 0;
    auto fail = [&](const std::string& what) {
        std::cerr << "FAILED: " << what << "\n";
        ++failures;
    };
    const std::string said = ReadAll(messages);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        fail("the run ended with status " + std::to_string(status) + ":\n" + said);
    std::istringstream lines(said);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("error:") || line.starts_with("warning:") ||
            line.find("runtime error") != std::string::npos ||
            line.find("Sanitizer") != std::string::npos)
            fail("the run said: " + line);
    }
    // The first quarter is start-up; the rest must not keep growing.
    const size_t quarter = samples.size() / 4, half = samples.size() / 2;
    long firstHalf = 0, secondHalf = 0;
    if (samples.size() >= 8) {
        firstHalf = *std::max_element(samples.begin() + quarter, samples.begin() + half);
        secondHalf = *std::max_element(samples.begin() + half, samples.end());
        if (secondHalf > firstHalf + firstHalf / 10 + 20 * 1024)
            fail("memory grew from " + std::to_string(firstHalf / 1024) + " MB to " +
                 std::to_string(secondHalf / 1024) + " MB");
    }
    std::cout << minutes << " minutes of random play, memory " << firstHalf / 1024 << " MB then "
              << secondHalf / 1024 << " MB, " << failures << " problems\n";
    if (failures == 0)
        std::filesystem::remove_all(data);
    return failures == 0 ? 0 : 1;
}
