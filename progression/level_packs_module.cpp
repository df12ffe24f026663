/*
 * Registers the catalogue asset's class with the config loader and binds the two progress models
 * that inject it and each other.
 */
#include "progression/level_packs_module.h"

#include "framework/config_loader.h"
#include "progression/level_packs_model.h"
#include "progression/star_pack_model.h"

namespace VarnFramework::LevelPacks {

void LevelPacksModule::MapBindings() {
    GetInstance<Config::ConfigLoader>().Register<LevelPacksConfig>();
    injectionBinder->Bind<LevelPacksModel>();
    injectionBinder->Bind<StarPackModel>();
}

}  // namespace VarnFramework::LevelPacks
