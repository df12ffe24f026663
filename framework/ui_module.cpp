/*
 * Registers the colour theme's class with the configuration loader when bindings are mapped.
 */
#include "framework/ui_module.h"

#include "framework/config_loader.h"
#include "framework/ui_colors.h"

namespace VarnFramework::UI {

void UIModule::MapBindings() {
    GetInstance<Config::ConfigLoader>().Register<UIColorConfig>();
}

}  // namespace VarnFramework::UI
