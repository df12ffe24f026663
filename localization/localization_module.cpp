/*
 * MapBindings binds the shared model and Initialize logs its language; the first call to Shared is
 * what reads the language files.
 */
#include "localization/localization_module.h"

#include "core/log.h"
#include "localization/localization_model.h"

namespace VarnFramework::Localization {

void LocalizationModule::MapBindings() {
    injectionBinder->BindValue(LocalizationModel::Shared());
}

void LocalizationModule::Initialize() {
    const LocalizationModel& model = LocalizationModel::Shared();
    Log("[Localization] Language: '" + model.CurrentLanguage().ToCode() + "'.");
}

}  // namespace VarnFramework::Localization
