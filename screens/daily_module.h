// The daily puzzle feature: DailyModel as a single instance, the win recorded by
// RecordDailyWinCommand after the level lifecycle's own, and the play screen's daily line.
#pragma once

#include "framework/context_module.h"

namespace VarnFramework::Daily {

class DailyModule final : public Context::ContextModule {
  public:
    void MapBindings() override;
};

}  // namespace VarnFramework::Daily
