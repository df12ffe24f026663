/*
 * Picks the board's skin from the current level's pack id: pack 666 gives "starpack", pack 1 the
 * model's active skin.
 */
#include "economy/set_varn_api_current_skin_command.h"

#include "board/varn_api.h"
#include "economy/skin_id.h"
#include "progression/level_utils.h"

namespace VarnFramework::Economy {

void SetVarnApiCurrentSkinCommand::Execute() {
    VarnApi::currentSkin = VarnApi::currentLevel.first() == LevelUtils::STAR_PACK_ID
                               ? SkinID::STAR_PACK
                               : economyModel->ActiveSkin();
}

}  // namespace VarnFramework::Economy
