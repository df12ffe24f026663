// The level catalogue, read from a file as the game and the level tool read it: refused with a
// std::runtime_error, or read into a catalogue whose written text reads back to the same text.
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "fuzz/fuzz_support.h"
#include "progression/level_pack_data.h"

namespace {

std::filesystem::path folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    folder = ScratchFolder("catalogue");
    std::filesystem::create_directories(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = folder / "catalogue.json";
    std::ofstream(file, std::ios::binary) << FuzzText(data, size);
    LevelPackCatalogue config;
    try {
        config = ReadLevelPackCatalogue(file);
    } catch (const std::runtime_error&) {
        return 0;
    }
    const std::string written = WriteLevelPackCatalogue(config);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << written;
    try {
        if (WriteLevelPackCatalogue(ReadLevelPackCatalogue(file)) != written)
            FuzzFinding("a written catalogue reads back different");
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        FuzzFinding("a written catalogue cannot be read back");
    }
    return 0;
}
