// The main screens as tabs: the TabView children of its object by type, shown through the screen
// container on the same object. Showing a screen activates it at once (it is drawn during the
// slide); when the slide ends every other screen is deactivated and OnTabShown gets the type.
#pragma once

#include <map>

#include "framework/callback_list.h"
#include "framework/screen_container.h"
#include "framework/tab_view.h"

namespace VarnFramework::Tabs {

class TabContainer final : public platform::Component {
  public:
    CallbackList<TabType> OnTabShown;

    // False when the type has no screen or is the screen shown now.
    bool ShowTab(TabType tabType, bool animate);
    TabView* GetView(TabType tabType) const;
    ScreenContainer* Screens() const { return screens; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void TransitionComplete(int index);

    std::map<TabType, TabView*> tabMap;
    ScreenContainer* screens = nullptr;
};

}  // namespace VarnFramework::Tabs
