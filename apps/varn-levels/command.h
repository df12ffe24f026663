// The level tool's commands. Each command group lives in its own source file and is listed once in
// the command table of main.cpp; a command gets its arguments (after the command name) and the
// streams, and returns the process exit status.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

struct CommandContext {
    std::vector<std::string> args;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // Standard output is a terminal that takes ANSI colours.
    bool colour;
};

// Exit statuses shared by every command.
inline constexpr int EXIT_OK = 0;
inline constexpr int EXIT_REFUSED = 1;  // a broken record, or a check that failed
inline constexpr int EXIT_USAGE = 2;    // the command line itself is wrong

// Wrong arguments; main prints the message and the command's usage and exits with EXIT_USAGE.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

int CheckCommand(const CommandContext& context);
int PlayCommand(const CommandContext& context);
// replay FILE|-|CODE: a play record played back on the rules; exit 1 where the rules refuse one
// of its operations.
int ReplayCommand(const CommandContext& context);
// share FILE|-: the record's share code (core/play_record.h).
int ShareCommand(const CommandContext& context);
int HintCommand(const CommandContext& context);
int ShowCommand(const CommandContext& context);
