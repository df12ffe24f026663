/*
 * Maps tab types to child screens and has the ScreenContainer slide between them by index. ShowTab
 * starts a slide, and the container's OnTransitionComplete leads back to TransitionComplete, which
 * is subscribed only while this component is enabled.
 */
#include "framework/tab_container.h"

#include "core/log.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::Tabs {

void TabContainer::Awake() {
    screens = gameObject().GetComponent<ScreenContainer>();
    if (!screens)
        LogError("[Tabs] The tab container " + gameObject().name() + " has no screen container.");
    // Only direct children count; when two have the same type, the later one replaces the earlier.
    for (const auto& child : gameObject().children()) {
        if (auto* view = child->GetComponent<TabView>())
            tabMap[view->tabType] = view;
    }
}

void TabContainer::OnEnable() {
    if (screens)
        screens->OnTransitionComplete.Add<&TabContainer::TransitionComplete>(this);
}

void TabContainer::OnDisable() {
    if (screens)
        screens->OnTransitionComplete.Remove<&TabContainer::TransitionComplete>(this);
}

TabView* TabContainer::GetView(TabType tabType) const {
    const auto found = tabMap.find(tabType);
    return found == tabMap.end() ? nullptr : found->second;
}

bool TabContainer::ShowTab(TabType tabType, bool animate) {
    TabView* view = GetView(tabType);
    if (!view || !screens) {
        LogError("[Tabs] No screen for the tab " + TabTypeName(tabType) + ".");
        return false;
    }
    view->Activate();
    return screens->ShowScreen(view->Index(), animate);
}

// An index that belongs to no tab deactivates every screen in the map and sends no OnTabShown.
void TabContainer::TransitionComplete(int index) {
    const TabView* shown = nullptr;
    for (const auto& [type, view] : tabMap) {
        if (view->Index() == index)
            shown = view;
        else
            view->Deactivate();
    }
    if (shown)
        CallbackExtensions::Dispatch(OnTabShown, shown->tabType);
}

}  // namespace VarnFramework::Tabs
