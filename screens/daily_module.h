// The daily puzzle feature: DailyModel as a single instance, the win recorded by
// RecordDailyWinCommand after the level lifecycle's own, the play screen's daily line and the
// home screen's daily card, which asks the clock what day it is (the system clock unless the
// context has one already).
#pragma once

#include "framework/context_module.h"
#include "platform/device/clock.h"

namespace VarnFramework::Daily {

class DailyModule final : public Context::ContextModule {
  public:
    void MapBindings() override;

  private:
    platform::SystemClock clock;
};

}  // namespace VarnFramework::Daily
