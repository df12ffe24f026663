#include "economy/economy_module.h"

#include "economy/economy_model.h"
#include "economy/set_varn_api_current_skin_command.h"
#include "framework/config_loader.h"
#include "progression/gameplay_commands.h"

namespace VarnFramework::Economy {

void EconomyModule::MapBindings() {
    GetInstance<Config::ConfigLoader>().Register<EconomyConfig>();
    injectionBinder->Bind<EconomyModel>();
    BindSignalToCommand<ActiveSkinChangedSignal, SetVarnApiCurrentSkinCommand>();
    BindSignalToCommand<ActiveSkinChangedSignal, Gameplay::RestartGameplayCommand>();
}

void EconomyModule::Initialize() {
    GetInstance<EconomyModel>();
}

}  // namespace VarnFramework::Economy
