/*
 * Reads one level record from a file or standard input and reports failures under the name of
 * their source. The inner reader turns JSON errors into LevelRecordError, so one handler can add
 * the name to both kinds.
 */
#include "apps/varn-levels/level_input.h"

#include <filesystem>
#include <fstream>
#include <istream>

#include "core/json_text.h"
#include "core/level_record.h"

namespace {

SerializedLevelModel ReadFromStream(std::istream& in) {
    nlohmann::ordered_json json;
    try {
        json = ReadJsonText(in);
    } catch (const JsonTextError& error) {
        throw LevelRecordError(std::string("not valid JSON: ") + error.what());
    }
    return ReadLevelRecord(json);
}

}  // namespace

SerializedLevelModel ReadLevelArgument(const std::string& path, std::istream& in) {
    const std::string name = path == "-" ? "standard input" : path;
    try {
        if (path == "-")
            return ReadFromStream(in);
        std::error_code error;
        // Tested first because some platforms open a folder as a stream. With the error code, a
        // missing path gives false instead of throwing and is reported by the open check below.
        if (std::filesystem::is_directory(path, error))
            throw LevelInputError(name + ": is a folder, not a file");
        std::ifstream file(path);
        if (!file)
            throw LevelInputError(name + ": cannot open the file");
        return ReadFromStream(file);
    } catch (const LevelRecordError& error) {
        throw LevelInputError(name + ": " + error.what());
    }
}
