/*
 * Registers the economy's config classes, model and skin commands, then starts the model once the
 * colour schemes are in place.
 */
#include "economy/economy_module.h"

#include "board/varn_api.h"
#include "economy/color_config_container.h"
#include "economy/economy_model.h"
#include "economy/set_varn_api_current_skin_command.h"
#include "framework/config_loader.h"
#include "framework/config_model.h"
#include "progression/gameplay_commands.h"

namespace VarnFramework::Economy {

void EconomyModule::MapBindings() {
    GetInstance<Config::ConfigLoader>().Register<EconomyConfig>();
    GetInstance<Config::ConfigLoader>().Register<ColorConfigContainer>();
    injectionBinder->Bind<EconomyModel>();
    // Bound ahead of the restart, which would otherwise begin in the old skin.
    BindSignalToCommand<ActiveSkinChangedSignal, SetVarnApiCurrentSkinCommand>();
    BindSignalToCommand<ActiveSkinChangedSignal, Gameplay::RestartGameplayCommand>();
}

EconomyModule::~EconomyModule() {
    // The pointer is static and outlives the module, so it is cleared here.
    VarnApi::colorConfigContainer = nullptr;
}

void EconomyModule::Initialize() {
    // Before the model announces the stored skin, so the first board is drawn from the asset.
    VarnApi::colorConfigContainer =
        GetInstance<Config::ConfigModel>().GetConfig<ColorConfigContainer>();
    // Called for its effect: making the model dispatches the stored skin through the bindings
    // above.
    GetInstance<EconomyModel>();
}

}  // namespace VarnFramework::Economy
