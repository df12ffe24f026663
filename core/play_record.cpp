/*
 * Turns play records and level references into JSON or short text codes and back, and replays
 * recorded operations on the game rules. Encoding goes from record to JSON to base64url text with
 * a checksum; decoding undoes these steps in reverse and tests the checksum before it looks
 * inside. Malformed input ends in a PlayRecordError that says where the trouble is. Replaying
 * applies the operations in order and stops at the first one the rules do not accept.
 */
#include "core/play_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include "core/json_text.h"
#include "core/level_record.h"

using Json = nlohmann::ordered_json;
using VarnFramework::Utils::Math::Point2D;

namespace {

// The prefix tells a play record code from a level code, which DecodeShareCode relies on.
constexpr std::string_view CODE_PREFIX = "VR1.";
// A character's position here is its 6-bit value. The dot is not among them, so it can separate
// the parts of a code.
constexpr std::string_view BASE64URL =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Searched by kind when writing and by name when reading. A new kind needs a row here, because
// WritePlayRecord uses the row it finds without a test.
constexpr std::pair<PlayOperation::Kind, const char*> KIND_NAMES[] = {
    {PlayOperation::Kind::Step, "step"},
    {PlayOperation::Kind::Undo, "undo"},
    {PlayOperation::Kind::Cut, "cut"},
    {PlayOperation::Kind::Hint, "hint"},
};

// A member that must be there with the given type.
const Json& Member(const Json& object, const char* name, Json::value_t type,
                   const std::string& where) {
    if (!object.is_object() || !object.contains(name))
        throw PlayRecordError(where + name + ": missing");
    const Json& value = object.at(name);
    // The JSON library stores a parsed whole number without a minus sign as unsigned, so asking
    // for an integer has to accept both forms.
    const bool integer = type == Json::value_t::number_integer &&
                         (value.is_number_integer() || value.is_number_unsigned());
    // Json(type) makes a blank value of the wanted type just to get its name for the message.
    if (!integer && value.type() != type)
        throw PlayRecordError(where + name + ": expected " + Json(type).type_name() + ", got " +
                              value.type_name());
    return value;
}

// Checks the range before narrowing to int. Numbers with a fraction part, such as 1.0, are
// refused, not rounded.
int Int(const Json& value, const std::string& where, std::int64_t min, std::int64_t max) {
    if (!value.is_number_integer() && !value.is_number_unsigned())
        throw PlayRecordError(where + ": expected a whole number, got " + value.dump());
    const auto number = value.get<std::int64_t>();
    // An unsigned number above the signed 64-bit range would turn negative in the conversion:
    // 18446744073709551615 becomes -1, which is a valid seed. It is therefore compared unsigned
    // first; max must not be negative for that.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        throw PlayRecordError(where + ": " + value.dump() + " is out of range");
    if (number < min || number > max)
        throw PlayRecordError(where + ": " + value.dump() + " is out of range");
    return static_cast<int>(number);
}

PlayRecordLevel ReadLevel(const Json& level) {
    // Counts which of the three keys are there, so a level with none or with several is refused
    // instead of one quietly winning.
    const int kinds = static_cast<int>(level.contains("pack")) +
                      static_cast<int>(level.contains("seed")) +
                      static_cast<int>(level.contains("grid"));
    if (kinds != 1)
        throw PlayRecordError("level: expected exactly one of pack, seed and grid");
    PlayRecordLevel read;
    constexpr std::int64_t LARGEST = std::numeric_limits<int>::max();
    if (level.contains("pack")) {
        read.catalogue = {Int(level.at("pack"), "level.pack", 0, LARGEST),
                          Int(Member(level, "level", Json::value_t::number_integer, "level."),
                              "level.level", 0, LARGEST)};
    } else if (level.contains("seed")) {
        // A seed may be any 32-bit value, negative ones included, while the parameters id starts
        // at 0.
        read.seeded = {Int(level.at("seed"), "level.seed", std::numeric_limits<int32_t>::min(),
                           std::numeric_limits<int32_t>::max()),
                       Int(Member(level, "parametersID", Json::value_t::number_integer, "level."),
                           "level.parametersID", 0, LARGEST)};
    } else {
        // Callers expect one error type, so a fault in the grid is passed on as a PlayRecordError
        // with its own message kept.
        try {
            read.grid = ReadLevelRecord(level.at("grid"));
        } catch (const LevelRecordError& e) {
            throw PlayRecordError(std::string("level.grid: ") + e.what());
        }
    }
    return read;
}

// Reads one operation, such as [120, "step", 0, "E"] or [130, "undo", 0].
PlayOperation ReadOperation(const Json& item, const std::string& where) {
    // The size is tested before item[1] is touched, so a short array is reported and not read past
    // its end.
    if (!item.is_array() || item.size() < 3 || item.size() > 4 || !item[1].is_string())
        throw PlayRecordError(where + ": expected [frame, kind, id(, direction)]");
    PlayOperation operation;
    operation.frame = Int(item[0], where + "[0]", 0, std::numeric_limits<int>::max());
    const std::string kind = item[1].get<std::string>();
    const auto named = std::ranges::find(KIND_NAMES, kind, [](const auto& k) { return k.second; });
    if (named == std::end(KIND_NAMES))
        throw PlayRecordError(where + "[1]: unknown operation '" + kind.substr(0, 16) +
                              "' (step, undo, cut, hint)");
    operation.kind = named->first;
    const bool hint = operation.kind == PlayOperation::Kind::Hint;
    // A hint's id is only ever 0 or 1; for the other kinds any id from 0 up passes here, and
    // whether the level has such a tip shows on replay.
    operation.id = Int(item[2], where + "[2]", 0, hint ? 1 : std::numeric_limits<int>::max());
    const bool step = operation.kind == PlayOperation::Kind::Step;
    // Ties the length to the kind, which also guarantees that item[3] exists for a step below.
    if (item.size() != (step ? 4u : 3u))
        throw PlayRecordError(where + (step ? ": a step needs a direction N, E, S or W"
                                            : ": only a step has a direction"));
    if (step) {
        // A direction that is not a string ends in the same error as an unknown letter.
        const auto direction =
            item[3].is_string() ? CompassFromLetter(item[3].get<std::string>()) : std::nullopt;
        if (!direction)
            throw PlayRecordError(where + "[3]: expected a direction N, E, S or W");
        operation.direction = *direction;
    }
    return operation;
}

// The common reflected CRC-32, one table lookup per byte. Empty text gives 0, as the starting
// value and the final inversion cancel out.
std::uint32_t Crc32(std::string_view text) {
    static const std::array<std::uint32_t, 256> TABLE = [] {
        std::array<std::uint32_t, 256> table{};
        // Each entry is the effect of one byte value after eight single-bit steps, worked out once
        // on the first call.
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    // Read as unsigned char so that bytes above 127 are not sign-extended.
    for (unsigned char byte : text)
        crc = TABLE[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Eight lower-case digits with leading zeros, filled from the right: 42 gives "0000002a". The
// decoders compare this text as it is, so width and letter case are part of the code format.
std::string Hex(std::uint32_t value) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4)
        text[static_cast<std::size_t>(i)] = DIGITS[value & 0xF];
    return text;
}

// Encodes without '=' padding. The byte 0x4D, bits 01001101, gives 010011 = 19 = 'T', then the
// left-over 01 is filled up to 010000 = 16 = 'Q', so the text is "TQ".
std::string Base64Url(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (unsigned char byte : bytes) {
        // Bits already written are not cleared; they move up and are masked off when the next
        // character is taken.
        bits = bits << 8 | byte;
        count += 8;
        while (count >= 6) {
            count -= 6;
            text += BASE64URL[(bits >> count) & 0x3F];
        }
    }
    // Two or four bits can be left over; zeros are added on their right to make a full character.
    if (count > 0)
        text += BASE64URL[(bits << (6 - count)) & 0x3F];
    return text;
}

// Reverses Base64Url and gives nothing on a character outside the alphabet, '=' included. "TQ"
// gives 19 << 6 | 16 = 1232; the top eight of these twelve bits are 77 = 0x4D, and the last four
// are filler and are dropped.
std::optional<std::string> FromBase64Url(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        const auto at = BASE64URL.find(c);
        if (at == std::string_view::npos)
            return std::nullopt;
        bits = (bits << 6 | static_cast<std::uint32_t>(at)) & 0xFFFFFF;
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

}  // namespace

// Only the first level form that is set gets written, in the order catalogue, seeded, grid. With
// none set the level stays an empty object, which ReadLevel refuses.
Json WritePlayRecord(const PlayRecord& record) {
    Json json;
    json["format"] = PLAY_RECORD_FORMAT;
    json["version"] = record.version;
    Json level = Json::object();
    if (record.level.catalogue) {
        level["pack"] = record.level.catalogue->first;
        level["level"] = record.level.catalogue->second;
    } else if (record.level.seeded) {
        level["seed"] = record.level.seeded->first;
        level["parametersID"] = record.level.seeded->second;
    } else if (record.level.grid) {
        level["grid"] = WriteLevelRecord(*record.level.grid);
    }
    json["level"] = level;
    Json operations = Json::array();
    for (const PlayOperation& op : record.operations) {
        const auto named =
            std::ranges::find(KIND_NAMES, op.kind, [](const auto& k) { return k.first; });
        Json item = Json::array({op.frame, named->second, op.id});
        // Only steps get a fourth element; ReadOperation refuses it on the other kinds.
        if (op.kind == PlayOperation::Kind::Step)
            item.push_back(CompassLetter(op.direction));
        operations.push_back(item);
    }
    json["operations"] = operations;
    return json;
}

PlayRecord ReadPlayRecord(const Json& json) {
    if (!json.is_object())
        throw PlayRecordError("expected an object, got " + std::string(json.type_name()));
    const int format = Int(Member(json, "format", Json::value_t::number_integer, ""), "format", 1,
                           std::numeric_limits<int>::max());
    // Tested before the other members are read, so a record in a later format gets this message
    // and not a complaint about some field that has changed.
    if (format > PLAY_RECORD_FORMAT)
        throw PlayRecordError("format " + std::to_string(format) +
                              " is from a newer version of the game (this one reads format " +
                              std::to_string(PLAY_RECORD_FORMAT) + ")");
    PlayRecord record;
    record.version = Member(json, "version", Json::value_t::string, "").get<std::string>();
    if (record.version.size() > 64)
        record.version.resize(64);
    record.level = ReadLevel(Member(json, "level", Json::value_t::object, ""));
    const Json& operations = Member(json, "operations", Json::value_t::array, "");
    // Refuses an overlong list before any operation in it is read.
    if (operations.size() > MAX_PLAY_OPERATIONS)
        throw PlayRecordError("operations: more than " + std::to_string(MAX_PLAY_OPERATIONS));
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const std::string where = "operations[" + std::to_string(i) + "]";
        PlayOperation operation = ReadOperation(operations[i], where);
        // Frames may repeat but not go back: 10, 10, 12 is accepted, 10, 9 is not.
        if (!record.operations.empty() && operation.frame < record.operations.back().frame)
            throw PlayRecordError(where + ": frame " + std::to_string(operation.frame) +
                                  " comes before the previous operation's");
        record.operations.push_back(operation);
    }
    return record;
}

// Only errors in the JSON text need translating here; ReadPlayRecord already reports its own as
// PlayRecordError.
PlayRecord ParsePlayRecord(std::string_view text) {
    try {
        return ReadPlayRecord(ParseJsonText(text));
    } catch (const JsonTextError& e) {
        throw PlayRecordError(std::string("not valid JSON: ") + e.what());
    }
}

// The checksum covers the base64url text, not the JSON, so a decoder can test it before decoding
// anything.
std::string EncodePlayRecordCode(const PlayRecord& record) {
    const std::string payload = Base64Url(WritePlayRecord(record).dump());
    return std::string(CODE_PREFIX) + payload + "." + Hex(Crc32(payload));
}

PlayRecord DecodePlayRecordCode(std::string_view code) {
    // Checked first, so the checksum and the decoding only run on text of bounded length.
    if (code.size() > MAX_PLAY_RECORD_CODE)
        throw PlayRecordError("the code is longer than " + std::to_string(MAX_PLAY_RECORD_CODE) +
                              " characters");
    if (!code.starts_with(CODE_PREFIX))
        throw PlayRecordError("not a play record code (it starts with " + std::string(CODE_PREFIX) +
                              ")");
    code.remove_prefix(CODE_PREFIX.size());
    // The last dot starts the check, which has to be exactly eight characters: in "TQ.0000002a"
    // the size is 11 and the dot is at 2, leaving 8.
    const auto dot = code.rfind('.');
    if (dot == std::string_view::npos || code.size() - dot - 1 != 8)
        throw PlayRecordError("the code is cut short (its check is missing)");
    const std::string_view payload = code.substr(0, dot);
    if (Hex(Crc32(payload)) != code.substr(dot + 1))
        throw PlayRecordError("the code is altered or cut short (its check does not match)");
    const std::optional<std::string> json = FromBase64Url(payload);
    // A matching checksum does not rule this out, since it can be computed over any characters.
    if (!json)
        throw PlayRecordError("the code holds a character that is not base64url");
    return ParsePlayRecord(*json);
}

namespace {

constexpr std::string_view LEVEL_PREFIX = "VL1.";

// Gives one part more than there are dots and keeps empty ones: "c..5" gives "c", "" and "5". The
// parts are views into the given text, which must outlive them.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t at; (at = text.find('.')) != std::string_view::npos;
         text.remove_prefix(at + 1))
        parts.push_back(text.substr(0, at));
    parts.push_back(text);
    return parts;
}

std::int64_t CodeNumber(std::string_view text, std::int64_t min, std::int64_t max) {
    std::int64_t value = 0;
    // from_chars accepts a leading minus but no plus or space, and stops at the first other
    // character. Comparing the end therefore refuses "12x", while empty or overflowing text sets
    // the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < min || value > max)
        throw PlayRecordError("the level code holds '" + std::string(text.substr(0, 16)) +
                              "' where a number in range belongs");
    return value;
}

}  // namespace

std::string EncodeLevelCode(const PlayRecordLevel& level) {
    if (level.catalogue)
        return std::string(LEVEL_PREFIX) + "c." + std::to_string(level.catalogue->first) + "." +
               std::to_string(level.catalogue->second);
    // The parameters id goes before the seed here, the reverse of the stored pair: seed -17 with
    // parameters 4 gives "VL1.s.4.-17". DecodeLevelCode swaps them back.
    if (level.seeded)
        return std::string(LEVEL_PREFIX) + "s." + std::to_string(level.seeded->second) + "." +
               std::to_string(level.seeded->first);
    // The grid must be set when the other two forms are not, as it is read without a test.
    const std::string payload = Base64Url(WriteLevelRecord(*level.grid).dump());
    return std::string(LEVEL_PREFIX) + "g." + payload + "." + Hex(Crc32(payload));
}

// Each form has exactly three parts after the prefix: a letter and two fields. Only the grid form
// has a checksum; the two numeric forms rely on the range checks of CodeNumber.
PlayRecordLevel DecodeLevelCode(std::string_view code) {
    if (code.size() > MAX_PLAY_RECORD_CODE)
        throw PlayRecordError("the code is longer than " + std::to_string(MAX_PLAY_RECORD_CODE) +
                              " characters");
    if (!code.starts_with(LEVEL_PREFIX))
        throw PlayRecordError("not a level code (it starts with " + std::string(LEVEL_PREFIX) +
                              ")");
    const std::vector<std::string_view> parts = SplitDots(code.substr(LEVEL_PREFIX.size()));
    constexpr std::int64_t LARGEST = std::numeric_limits<int>::max();
    PlayRecordLevel level;
    if (parts.size() == 3 && parts[0] == "c") {
        level.catalogue = {static_cast<int>(CodeNumber(parts[1], 0, LARGEST)),
                           static_cast<int>(CodeNumber(parts[2], 0, LARGEST))};
    } else if (parts.size() == 3 && parts[0] == "s") {
        level.seeded = {
            static_cast<std::int32_t>(CodeNumber(parts[2], std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max())),
            static_cast<int>(CodeNumber(parts[1], 0, LARGEST))};
    } else if (parts.size() == 3 && parts[0] == "g") {
        if (Hex(Crc32(parts[1])) != parts[2])
            throw PlayRecordError("the code is altered or cut short (its check does not match)");
        const std::optional<std::string> json = FromBase64Url(parts[1]);
        if (!json)
            throw PlayRecordError("the code holds a character that is not base64url");
        try {
            level.grid = ParseLevelRecord(*json);
        } catch (const LevelRecordError& e) {
            throw PlayRecordError(std::string("the code's grid: ") + e.what());
        }
    } else {
        throw PlayRecordError("the level code is cut short or of no known kind (c, s or g)");
    }
    return level;
}

// A level code becomes a record with an empty version and no operations. Text with neither prefix
// goes to DecodePlayRecordCode, which reports it.
PlayRecord DecodeShareCode(std::string_view code) {
    if (code.starts_with(LEVEL_PREFIX))
        return {.version = "", .level = DecodeLevelCode(code), .operations = {}};
    return DecodePlayRecordCode(code);
}

constexpr std::pair<const char*, Point2D> COMPASS[] = {
    {"N", Point2D::N}, {"E", Point2D::E}, {"S", Point2D::S}, {"W", Point2D::W}};

std::string CompassLetter(Point2D direction) {
    for (const auto& [letter, point] : COMPASS)
        if (point == direction)
            return letter;
    // A direction outside the table is returned as its ToString text.
    return direction.ToString();
}

// The match is exact, so "e" and "East" both give nothing.
std::optional<Point2D> CompassFromLetter(std::string_view letter) {
    for (const auto& [name, point] : COMPASS)
        if (letter == name)
            return point;
    return std::nullopt;
}

// Plays one operation and tells whether the rules took it; an undo or cut that takes nothing back
// counts as not applied.
bool ApplyPlayOperation(GameplayModel& rules, const PlayOperation& operation) {
    switch (operation.kind) {
        case PlayOperation::Kind::Step:
            if (!rules.CanPlayerMove(operation.id, operation.direction))
                return false;
            rules.HandlePlayerMove(operation.id, operation.direction);
            return true;
        case PlayOperation::Kind::Undo:
            return !rules.HandlePlayerUndo(operation.id).empty();
        case PlayOperation::Kind::Cut:
            return rules.CanChainUndo(operation.id) && !rules.HandleChainUndo(operation.id).empty();
        case PlayOperation::Kind::Hint:
            // A hint changes nothing on the rules, so it counts as applied and does not break off
            // a replay.
            return true;
    }
    return false;
}

// Operations before the failing one stay applied to rules. If the third of five fails, applied is
// 2 and divergedAt is 2, the index of the failing one.
ReplayOutcome ReplayOnRules(GameplayModel& rules, const std::vector<PlayOperation>& operations) {
    ReplayOutcome outcome;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        bool applied = false;
        // Only invalid_argument counts as a divergence; other exceptions reach the caller.
        try {
            applied = ApplyPlayOperation(rules, operations[i]);
        } catch (const std::invalid_argument&) {
            // A tip the level does not have: the record is not of this level.
        }
        if (!applied) {
            outcome.divergedAt = i;
            break;
        }
        ++outcome.applied;
    }
    // Read from the position the replay ended in, whether or not it got through the whole list.
    outcome.won = rules.gameplayWon();
    // Without points the star fields keep the values ReplayOutcome starts with.
    if (rules.points()) {
        outcome.stars = rules.points()->first();
        outcome.totalStars = rules.points()->second();
    }
    return outcome;
}
