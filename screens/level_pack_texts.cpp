/*
 * Looks a text key up in the shared localization model, copying the key into a std::string for the
 * call.
 */
#include "screens/level_pack_texts.h"

#include "localization/localization_model.h"

namespace VarnFramework::LevelPacks {

std::string LevelPackText(std::string_view key) {
    return Localization::LocalizationModel::Shared().GetString(std::string(key));
}

}  // namespace VarnFramework::LevelPacks
