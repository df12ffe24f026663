// The keys of the words the level pack screens show: pack titles (the catalogue names its packs by
// key), the star pack's title and the locked windows' lines. LevelPackText gives a key's text in
// the player's language (content/languages); a key no language file has is shown as it stands,
// so a new pack is never blank.
#pragma once

#include <string>
#include <string_view>

namespace VarnFramework::LevelPacks {

inline constexpr const char* IDS_LEVEL_PACK_STAR = "IDS_LEVEL_PACK_STAR";
inline constexpr const char* IDS_LEVEL_PACK_LOCKED_TITLE = "IDS_LEVEL_PACK_LOCKED_TITLE";
inline constexpr const char* IDS_LEVEL_PACK_LOCKED_TEXT = "IDS_LEVEL_PACK_LOCKED_TEXT";
inline constexpr const char* IDS_STAR_PACK_LOCKED_TITLE = "IDS_STAR_PACK_LOCKED_TITLE";
inline constexpr const char* IDS_STAR_PACK_LOCKED_TEXT = "IDS_STAR_PACK_LOCKED_TEXT";
inline constexpr const char* IDS_LEVEL_PACKS_TITLE = "IDS_LEVEL_PACKS_TITLE";

std::string LevelPackText(std::string_view key);

}  // namespace VarnFramework::LevelPacks
