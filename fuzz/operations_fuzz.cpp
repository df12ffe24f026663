// The level tool's operation lists (play, hint, show): a list is refused with a UsageError or
// replayed on the shipped first level, each operation applied or refused by the rules.
#include <filesystem>
#include <fstream>

#include "apps/varn-levels/command.h"
#include "apps/varn-levels/replay.h"
#include "core/level_factory.h"
#include "core/level_record.h"
#include "fuzz/fuzz_support.h"

namespace {

SerializedLevelModel level;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream in(std::filesystem::path(VARN_SOURCE_CONTENT_DIR) / "levels/first_steps.json");
    level = ParseLevelRecord(std::string(std::istreambuf_iterator<char>(in), {}));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<Operation> operations;
    try {
        operations = ParseOperations(std::string(FuzzText(data, size)));
    } catch (const UsageError&) {
        return 0;
    }
    const std::unique_ptr<LevelModel> model = LevelFactory::CreateLevelModel(level);
    GameplayModel rules(*model);
    std::vector<int> refused;
    for (size_t i = 0; i < operations.size(); ++i) {
        if (!ApplyPlayOperation(rules, operations[i]))
            refused.push_back(static_cast<int>(i));
    }
    BoardJson(rules, refused).dump();
    return 0;
}
