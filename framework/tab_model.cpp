/*
 * Turns requests for a screen into container slides and signals, with currentTab changed only when
 * a slide starts.
 */
#include "framework/tab_model.h"

#include "core/log.h"
#include "platform/engine/engine.h"

namespace VarnFramework::Tabs {

void TabModel::PostConstruct() {
    tabContainer = platform::Engine::Current().scenes().FindObjectOfType<TabContainer>();
    if (TabContainer* container = tabContainer.Get())
        container->OnTabShown.Add<&TabModel::TabShown>(this);
    else
        LogError("[Tabs] The scene has no tab container.");
}

bool TabModel::ShowTab(TabType tabType, bool animate) {
    if (initialized && tabType == currentTab)
        return false;
    initialized = true;
    TabContainer* container = tabContainer.Get();
    if (!container || !container->ShowTab(tabType, animate))
        return false;
    // Set before the dispatch, so that a listener reading currentTab sees the new screen; a
    // refused change leaves it as it was.
    currentTab = tabType;
    tabShowing->Dispatch(currentTab);
    return true;
}

}  // namespace VarnFramework::Tabs
