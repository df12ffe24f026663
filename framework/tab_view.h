// One main screen in the row of screens. Activate() switches its canvas on, so it is drawn and
// catches touches; Deactivate() switches it off. The gameplay screen's view also switches the
// board camera.
#pragma once

#include "framework/tab_signals.h"
#include "framework/varn_view.h"

namespace VarnFramework::Tabs {

class TabView : public VarnView {
  public:
    TabType tabType = TabType::LevelPacks;  // set in the scene

    // Its position among its siblings.
    int Index() const;
    virtual void Activate();
    virtual void Deactivate();
};

}  // namespace VarnFramework::Tabs
