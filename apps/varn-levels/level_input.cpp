#include "apps/varn-levels/level_input.h"

#include <fstream>
#include <istream>
#include <sstream>

#include "core/level_record.h"

namespace {

SerializedLevelModel ReadFromStandardInput(std::istream& in) {
    nlohmann::ordered_json json;
    try {
        in >> json;
    } catch (const nlohmann::json::parse_error& error) {
        throw LevelRecordError(std::string("not valid JSON: ") + error.what());
    }
    return ReadLevelRecord(json);
}

}  // namespace

SerializedLevelModel ReadLevelArgument(const std::string& path, std::istream& in) {
    const std::string name = path == "-" ? "standard input" : path;
    try {
        if (path == "-")
            return ReadFromStandardInput(in);
        std::ifstream file(path);
        if (!file)
            throw LevelInputError(name + ": cannot open the file");
        std::stringstream text;
        text << file.rdbuf();
        return ParseLevelRecord(text.str());
    } catch (const LevelRecordError& error) {
        throw LevelInputError(name + ": " + error.what());
    }
}
