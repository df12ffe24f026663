// The base of the commands that log analytics events when other features' signals are
// dispatched, and of those bound to the window-shown signal that log only for one window class.
// Each lives for one dispatch (see AnalyticsModule for the bindings).
#pragma once

#include <typeinfo>

#include "analytics/analytics_service.h"
#include "framework/varn_command.h"
#include "framework/window.h"

namespace VarnFramework::Analytics {

class AnalyticsCommand : public Context::VarnCommand {
  protected:
    void Log(AnalyticsEvent event) { analyticsService->LogEvent(event); }

    Context::Inject<IAnalyticsService> analyticsService{this};
};

// Runs LogWindowEvent only when the shown window's exact class is T (a class derived from T does
// not count).
template <class T>
class WindowAnalyticsCommand : public AnalyticsCommand {
  public:
    void Execute() final {
        Windows::Window* shown = *window;
        if (shown && typeid(*shown) == typeid(T))
            LogWindowEvent(static_cast<T&>(*shown));
    }

  protected:
    virtual void LogWindowEvent(T& shown) = 0;

  private:
    Context::Inject<Windows::Window*> window{this};
};

}  // namespace VarnFramework::Analytics
