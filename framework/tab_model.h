// Which main screen is shown, and the one way to change it: ShowTab slides the tab container to
// the screen and sends TabShowingSignal at once; the container's end of slide sends
// TabShownSignal. A single instance of the context; it finds the scene's tab container when it is
// made, so the main scene must hold one. The first ShowTab always goes through (nothing has been
// shown yet); later, asking for the current screen gives false and sends nothing.
#pragma once

#include "framework/injection_container.h"
#include "framework/tab_container.h"
#include "framework/tab_signals.h"
#include "framework/varn_command.h"
#include "platform/scene/ref.h"

namespace VarnFramework::Tabs {

class TabModel : public Context::Injectable {
  public:
    TabType currentTab = TabType::LevelPacks;

    // Whether a change of screen was started.
    bool ShowTab(TabType tabType, bool animate);

    void PostConstruct() override;

  private:
    void TabShown(TabType tabType) { tabShown->Dispatch(tabType); }

    Context::Inject<TabShowingSignal> tabShowing{this};
    Context::Inject<TabShownSignal> tabShown{this};
    platform::Ref<TabContainer> tabContainer;
    bool initialized = false;
};

// ShowTabSignal's command: slides to the asked screen.
class ShowTabCommand final : public Context::VarnCommand {
  public:
    void Execute() override { tabModel->ShowTab(*tabType, true); }

  private:
    Context::Inject<TabType> tabType{this};
    Context::Inject<TabModel> tabModel{this};
};

}  // namespace VarnFramework::Tabs
