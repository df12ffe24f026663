// Parsing JSON text that comes from outside the program: content files, stored saves, remote
// values, the level tool's input. Every such text is parsed here, so what a broken or hostile
// text can do is decided in one place:
// - nesting deeper than MAX_JSON_DEPTH is refused while parsing (the parser itself does not
//   recurse), before anything that walks a value recursively (copying, dumping, reading fields)
//   can meet it;
// - a number beyond the range of a double is refused, with its text and place;
// - an object keeps its members in text order, and a name given twice keeps its first place and
//   its last value, as nlohmann's own parser does; finding a name's place takes constant time,
//   so an object with many members parses in linear time.
// Everything that is refused throws JsonTextError; its message says what and where ("parse error
// at line 1, column 9: ...", "number 1e400 at line 1, column 14 is out of range").
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

// Deepest nesting of objects and arrays that any text of the game needs, with room to spare.
inline constexpr int MAX_JSON_DEPTH = 64;

class JsonTextError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Parses one JSON value (nlohmann::ordered_json or nlohmann::json); throws JsonTextError.
template <class Json = nlohmann::ordered_json>
Json ParseJsonText(std::string_view text);

// Reads the rest of `in` and parses it; throws JsonTextError, also when reading fails.
template <class Json = nlohmann::ordered_json>
Json ReadJsonText(std::istream& in);
