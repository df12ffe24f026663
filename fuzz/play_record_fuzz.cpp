// Play records from outside: a record file or a share code is refused with a PlayRecordError, or
// read; a record of a whole grid is then played back on the rules, each operation applied or
// refused, never a crash.
#include "core/level_factory.h"
#include "core/play_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = FuzzText(data, size);
    PlayRecord record;
    try {
        record = text.starts_with("V") ? DecodeShareCode(text) : ParsePlayRecord(text);
    } catch (const PlayRecordError&) {
        return 0;
    }
    if (record.level.grid) {
        auto level = LevelFactory::CreateLevelModel(*record.level.grid);
        GameplayModel rules(*level);
        rules.Initialize();
        ReplayOnRules(rules, record.operations);
    }
    // What was read writes out and reads back the same.
    const PlayRecord again = ParsePlayRecord(WritePlayRecord(record).dump());
    if (again.operations != record.operations)
        FuzzFinding("a play record does not read back as it was written");
    return 0;
}
