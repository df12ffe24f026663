/*
 * Binds the marketplace's signals, command and mediators, and the skin pictures found in the
 * current scenes. The pictures must already be in the scene when MapBindings runs, as they are
 * looked up once. They are optional: the button mediators ask for the binding before they use it.
 */
#include "screens/marketplace_module.h"

#include "core/log.h"
#include "platform/engine/engine.h"
#include "screens/marketplace_camera.h"
#include "screens/marketplace_signals.h"
#include "screens/marketplace_skin_button.h"
#include "screens/marketplace_skin_pictures.h"
#include "screens/marketplace_toggle_skin_command.h"

namespace VarnFramework::Marketplace {

void MarketplaceModule::MapBindings() {
    if (auto* pictures = platform::Engine::Current().scenes().FindObjectOfType<SkinPictures>())
        injectionBinder->BindValue(*pictures);
    else
        LogWarning("[Marketplace] The scene has no skin pictures; the skin buttons show none.");
    BindSignalToCommand<ToggleSkinSignal, ToggleSkinCommand>();
    injectionBinder->Bind<SkinPicturesDrawnSignal>();
    mediationBinder->Bind<FrameworkCamera>().To<FrameworkCameraMediator>();
    mediationBinder->Bind<SkinPictures>().To<SkinPicturesMediator>();
    mediationBinder->Bind<SkinShopItemButton>().To<SkinShopItemButtonMediator>();
}

}  // namespace VarnFramework::Marketplace
