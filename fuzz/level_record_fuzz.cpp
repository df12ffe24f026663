// Level records from outside (content, the level tool's input): a text is refused with
// LevelRecordError or gives a record that reads back as it writes, and whose level builds or is
// refused with an exception.
#include <stdexcept>

#include "core/level_factory.h"
#include "core/level_record.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SerializedLevelModel record;
    try {
        record = ParseLevelRecord(FuzzText(data, size));
    } catch (const LevelRecordError&) {
        return 0;
    }
    const std::string written = WriteLevelRecord(record).dump();
    if (WriteLevelRecord(ParseLevelRecord(written)).dump() != written)
        FuzzFinding("a sound record does not read back as it was written");
    try {
        LevelFactory::CreateLevelModel(record);
    } catch (const std::exception&) {
    }
    return 0;
}
