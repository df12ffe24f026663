/*
 * Turns pack and level ids, which count from 0, into display names, which count from 1, and back
 * again.
 */
#include "progression/level_utils.h"

#include <charconv>

namespace LevelUtils {
namespace {

constexpr std::string_view STAR = "★";

// A positive decimal number, all of `text`.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so "1x" fails on the end check.
    // Empty text and numbers too large for an int fail on the error, and 0 or "-1" on the range.
    if (error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace

std::string GetLevelName(int packID, int levelID) {
    const std::string pack =
        packID == STAR_PACK_ID ? std::string(STAR) : std::to_string(packID + 1);
    return pack + "-" + std::to_string(levelID + 1);
}

std::optional<Level> ParseLevelName(std::string_view name) {
    // Splitting at the last dash leaves "1-2" as the pack text of "1-2-3", which ParsePositive
    // then refuses.
    const size_t dash = name.rfind('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string_view packText = name.substr(0, dash);
    const std::optional<int> level = ParsePositive(name.substr(dash + 1));
    if (!level)
        return std::nullopt;
    if (packText == STAR || packText == "star")
        return Level{STAR_PACK_ID, *level - 1};
    const std::optional<int> pack = ParsePositive(packText);
    if (!pack)
        return std::nullopt;
    return Level{*pack - 1, *level - 1};
}

}  // namespace LevelUtils
