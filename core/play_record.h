// PlayRecord: what happened in one play of one level, so that it can be played back and checked:
// the level (a catalogue position, a parameter set and seed, or a whole stored grid), the game
// version that made it, and every operation with the frame it came in (steps, undos, chain
// undos, hint switches).
//
// Stored as JSON, compact so that it stays short:
//   {"format":1,"version":"0.1.0","level":{"pack":0,"level":3} | {"seed":S,"parametersID":P}
//    | {"grid":{...a level record...}},"operations":[[FRAME,"step",TIP,"N"],[FRAME,"undo",TIP],
//    [FRAME,"cut",TILE],[FRAME,"hint",1]]}
// and shared as one URL-safe text, "VR1." + base64url(JSON) + "." + its CRC-32 in hex, which a
// varn://replay?record=CODE address carries.
//
// Reading refuses, with a message naming what is wrong, a record from a newer format, a level
// that is not exactly one of the three kinds, operations out of frame order or of an unknown
// kind, and (for a code) one that is cut short or altered.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/gameplay_model.h"
#include "core/point2d.h"
#include "core/serialized_level_model.h"

inline constexpr int PLAY_RECORD_FORMAT = 1;
// The most operations a record holds: hours of play.
inline constexpr std::size_t MAX_PLAY_OPERATIONS = 100000;
// The longest share code taken.
inline constexpr std::size_t MAX_PLAY_RECORD_CODE = 1 << 20;

class PlayRecordError : public std::runtime_error {
  public:
    explicit PlayRecordError(const std::string& problem)
        : std::runtime_error("play record: " + problem) {}
};

struct PlayOperation {
    enum class Kind { Step, Undo, Cut, Hint };
    std::int64_t frame = 0;
    Kind kind = Kind::Step;
    // The tip of a step or undo, the tile of a cut, 1 or 0 for a hint switched on or off.
    int id = 0;
    // A step's direction.
    VarnFramework::Utils::Math::Point2D direction{};

    friend bool operator==(const PlayOperation&, const PlayOperation&) = default;
};

struct PlayRecordLevel {
    // Exactly one of these.
    std::optional<std::pair<int, int>> catalogue{};        // (pack id, level id)
    std::optional<std::pair<std::int32_t, int>> seeded{};  // (seed, parameter set id)
    std::optional<SerializedLevelModel> grid{};
};

struct PlayRecord {
    std::string version;
    PlayRecordLevel level;
    std::vector<PlayOperation> operations;
};

nlohmann::ordered_json WritePlayRecord(const PlayRecord& record);
// Throws PlayRecordError naming the field at fault.
PlayRecord ReadPlayRecord(const nlohmann::ordered_json& json);
PlayRecord ParsePlayRecord(std::string_view text);

std::string EncodePlayRecordCode(const PlayRecord& record);
// Throws PlayRecordError for a text that is no code of ours, cut short or altered.
PlayRecord DecodePlayRecordCode(std::string_view code);

// A level alone as a short code: "VL1.c.PACK.LEVEL" for a catalogue place, "VL1.s.SET.SEED" for
// a generated level, "VL1.g." + base64url(level record) + "." + CRC-32 for a whole grid.
std::string EncodeLevelCode(const PlayRecordLevel& level);
// Throws PlayRecordError for a text that is no level code, cut short or altered.
PlayRecordLevel DecodeLevelCode(std::string_view code);
// A play record code, or a level code as a record with nothing played yet.
PlayRecord DecodeShareCode(std::string_view code);

// How a play back on the rules ended: the operations applied, the first refused one (the rules
// said no: the record and the level part ways there), and the board's result.
struct ReplayOutcome {
    std::size_t applied = 0;
    std::optional<std::size_t> divergedAt;
    bool won = false;
    int stars = 0, totalStars = 0;
};

// Applies the operations in order on fresh rules; stops at the first the rules refuse.
ReplayOutcome ReplayOnRules(GameplayModel& rules, const std::vector<PlayOperation>& operations);
// Applies one operation; false when the rules refuse it (a hint switch is always taken).
bool ApplyPlayOperation(GameplayModel& rules, const PlayOperation& operation);

// A step's direction as records and the level tool write it: N, E, S or W (any other point as
// its ToString, which no reader takes).
std::string CompassLetter(VarnFramework::Utils::Math::Point2D direction);
// N, E, S or W back to its direction; nothing for any other text.
std::optional<VarnFramework::Utils::Math::Point2D> CompassFromLetter(std::string_view letter);
