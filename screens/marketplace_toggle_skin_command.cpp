/*
 * Makes one SetActiveSkin call for each run; with the default skin already active, that call sets
 * DEFAULT again.
 */
#include "screens/marketplace_toggle_skin_command.h"

#include "economy/skin_id.h"

namespace VarnFramework::Marketplace {

void ToggleSkinCommand::Execute() {
    if (*itemID == economyModel->ActiveSkin())
        economyModel->SetActiveSkin(Economy::SkinID::DEFAULT);
    else
        economyModel->SetActiveSkin(*itemID);
}

}  // namespace VarnFramework::Marketplace
