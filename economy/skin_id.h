// Ids of the skins the game itself relies on; every other skin is content (content/skins/).
#pragma once

namespace VarnFramework::Economy::SkinID {

// The skin in use while the player has chosen no other.
inline constexpr const char* DEFAULT = "default";
// The skin every star-pack level is played in, whatever skin is chosen.
inline constexpr const char* STAR_PACK = "starpack";

}  // namespace VarnFramework::Economy::SkinID
