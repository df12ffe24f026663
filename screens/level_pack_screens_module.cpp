/*
 * Makes the scene's two button factories injectable and then pairs the tab's views with their
 * mediators. The factories come first because LevelPacksMediator injects one of them, and a
 * missing factory ends the setup before any view is paired.
 */
#include "screens/level_pack_screens_module.h"

#include "core/log.h"
#include "platform/engine/engine.h"
#include "screens/level_pack_list.h"
#include "screens/level_pack_view.h"

namespace VarnFramework::LevelPacks {
namespace {

template <class Factory>
bool BindFactory(Context::InjectionContainer& container) {
    auto* factory = platform::Engine::Current().scenes().FindObjectOfType<Factory>(true);
    if (!factory) {
        LogError("[LevelPacks] The scene has no " + TypeName<Factory>() + ".");
        return false;
    }
    // The container gets the component that already lives in the scene, so injected users share
    // that one object and its scene settings.
    container.BindValue(*factory);
    return true;
}

}  // namespace

void LevelPackScreensModule::MapBindings() {
    // The check stops at the first missing factory, so a scene lacking both logs only the pack
    // card factory.
    if (!BindFactory<LevelPackButtonFactory>(*injectionBinder) ||
        !BindFactory<LevelButtonFactory>(*injectionBinder))
        return;
    mediationBinder->Bind<LevelPackInfoView>().To<LevelPackInfoMediator>();
    mediationBinder->Bind<LevelPackButton>().To<LevelPackButtonMediator>();
    mediationBinder->Bind<LevelPacksView>().To<LevelPacksMediator>();
    mediationBinder->Bind<HomeStarsView>().To<HomeStarsMediator>();
    mediationBinder->Bind<LevelPackView>().To<LevelPackMediator>();
    mediationBinder->Bind<CloseLevelPackButton>().To<CloseLevelPackButtonMediator>();
    mediationBinder->Bind<LevelButton>().To<LevelButtonMediator>();
}

}  // namespace VarnFramework::LevelPacks
