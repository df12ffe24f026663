// The daily puzzle's card on the level packs screen: today's date (the device's local date) and
// whether it is solved; a press opens today's daily level on the play screen. DailyCardMediator
// fills it from the DailyModel and again after each recorded win.
#pragma once

#include "core/scoped_connection.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "platform/device/clock.h"
#include "platform/ui/text.h"
#include "progression/daily_model.h"
#include "progression/gameplay_model.h"

namespace VarnFramework::Daily {

class DailyCard final : public VarnButton {
  public:
    platform::Text* title = nullptr;
    platform::Text* status = nullptr;
};

class DailyCardMediator final : public VarnButtonMediator<DailyCard> {
  public:
    void OnRegister() override;

  protected:
    void OnClick() override;

  private:
    void Refresh();

    Context::Inject<DailyModel> dailyModel{this};
    Context::Inject<platform::IClock> clock{this};
    Context::Inject<Gameplay::GameplayModel> gameplayModel{this};
    Context::Inject<Tabs::ShowTabSignal> showTab{this};
};

}  // namespace VarnFramework::Daily
