// play and hint: replay a list of operations on a level, then print the board or the next hint.
#include <memory>
#include <ostream>

#include "apps/varn-levels/command.h"
#include "apps/varn-levels/level_input.h"
#include "apps/varn-levels/replay.h"
#include "core/hints_model.h"
#include "core/level_factory.h"

namespace {

// The rules are built on *level. Members are destroyed in reverse order, so the rules go before
// the level, and moving a Replay leaves both objects at their addresses. The refused list holds
// zero-based positions in the operation list.
struct Replay {
    std::unique_ptr<LevelModel> level;
    std::unique_ptr<GameplayModel> rules;
    std::vector<int> refused;
};

// FILE [--moves LIST]
Replay ReplayFromArguments(const CommandContext& context) {
    std::string file, moves;
    bool haveFile = false;
    for (size_t i = 0; i < context.args.size(); ++i) {
        const std::string& arg = context.args[i];
        if (arg == "--moves") {
            if (++i == context.args.size())
                throw UsageError("--moves needs a list of operations");
            // A later --moves replaces an earlier one; the lists are not joined.
            moves = context.args[i];
        } else if (arg.starts_with("--moves=")) {
            moves = arg.substr(8);
        } else if (arg.starts_with("--") || haveFile) {
            // A lone "-" starts with one dash only, so it passes as the file.
            throw UsageError("unexpected argument '" + arg + "'");
        } else {
            file = arg;
            haveFile = true;
        }
    }
    if (!haveFile)
        throw UsageError("a level file is needed");
    // Parsing comes before the level is read, so a malformed list is reported first.
    const std::vector<Operation> operations = ParseOperations(moves);

    Replay replay;
    replay.level = LevelFactory::CreateLevelModel(ReadLevelArgument(file, context.in));
    replay.rules = std::make_unique<GameplayModel>(*replay.level);
    replay.rules->Initialize();
    // A refused operation is noted and the replay goes on. If the second of three is refused,
    // refused is [1] and the third is still tried.
    for (size_t i = 0; i < operations.size(); ++i)
        if (!ApplyPlayOperation(*replay.rules, operations[i]))
            replay.refused.push_back(static_cast<int>(i));
    return replay;
}

}  // namespace

int PlayCommand(const CommandContext& context) {
    const Replay replay = ReplayFromArguments(context);
    // Refused operations appear in the JSON but do not change the exit status.
    context.out << BoardJson(*replay.rules, replay.refused).dump() << "\n";
    return EXIT_OK;
}

int HintCommand(const CommandContext& context) {
    const Replay replay = ReplayFromArguments(context);
    // The hint is computed for the board after the replay; refused operations are not reported
    // here.
    context.out << HintJson(HintsModel(*replay.rules).GetNextHint()).dump() << "\n";
    return EXIT_OK;
}
