// The deep links feature: binds the install-origin model and its two signals, gives the model its
// link services (the links the platform opened the game with, then the store's install referrer
// in the data folder), initializes it, and opens the screen the start-up link names (see
// deep_link_destination.h) once the game has started.
#pragma once

#include <memory>
#include <string>

#include "engagement/deep_links_service.h"
#include "framework/context_module.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::DeepLinks {

class DeepLinksModule final : public Context::ContextModule {
  public:
    // The link this run was opened with (empty: none); set before the context starts.
    static inline std::string linkForThisRun;

    ~DeepLinksModule() override;

    void MapBindings() override;
    void Initialize() override;

  private:
    // Asks for the screen a frame after the start, which shows the gameplay screen first.
    platform::Routine OpenDestination(std::string link);

    std::unique_ptr<PlatformDeepLinksService> platformLinks;
    std::unique_ptr<InstallReferrerDeepLinksService> installReferrer;
    platform::RoutineHandle opening;
};

}  // namespace VarnFramework::DeepLinks
