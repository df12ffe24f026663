// Reads the level record a command names: a JSON file, or "-" for standard input (one JSON value,
// so that what follows it on the stream stays for the command).
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "core/serialized_level_model.h"

// A level argument that cannot be played: "levels/x.json: level record: size: ...".
class LevelInputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws LevelInputError for a missing file or a broken record.
SerializedLevelModel ReadLevelArgument(const std::string& path, std::istream& in);
