#include "screens/level_pack_texts.h"

#include <array>
#include <utility>

namespace VarnFramework::LevelPacks {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 13> ENGLISH = {{
    {IDS_LEVEL_PACK_STAR, "Star Pack"},
    {IDS_LEVEL_PACK_LOCKED_TITLE, "Locked"},
    {IDS_LEVEL_PACK_LOCKED_TEXT, "Finish the pack before this one to open it."},
    {IDS_STAR_PACK_LOCKED_TITLE, "Collect more stars"},
    {IDS_STAR_PACK_LOCKED_TEXT, "Stars from the numbered packs open the next star level."},
    {IDS_LEVEL_PACKS_TITLE, "Level Packs"},
    {"Pack.FirstSteps.Title", "First Steps"},
    {"Pack.StarsAndColours.Title", "Stars and Colours"},
    {"Pack.Crossings.Title", "Crossings"},
    {"Pack.Portals.Title", "Portals"},
    {"Pack.Warps.Title", "Warps"},
    {"Pack.BigBoards.Title", "Big Boards"},
    {"Pack.Fixtures.Title", "Test Levels"},
}};

}  // namespace

std::string LevelPackText(std::string_view key) {
    for (const auto& [known, english] : ENGLISH) {
        if (known == key)
            return std::string(english);
    }
    return std::string(key);
}

}  // namespace VarnFramework::LevelPacks
