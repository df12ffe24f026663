/*
 * Binds the tutorial model and its refresh signal first, then fetches the model to start it.
 */
#include "progression/ftue_module.h"

#include "progression/ftue_model.h"

namespace VarnFramework::FTUE {

void FTUEModule::MapBindings() {
    injectionBinder->Bind<FTUEModel>();
    injectionBinder->Bind<Gameplay::FTUERefreshSignal>();
}

void FTUEModule::Initialize() {
    GetInstance<FTUEModel>().Init();
}

}  // namespace VarnFramework::FTUE
