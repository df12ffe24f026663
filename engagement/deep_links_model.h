// The install origin: where this installation's player came from. The first non-empty origin any
// link service reports is stored under "DeepLinks.InstallOrigin" for good; when none has come
// WAIT_TIME_SEC seconds of game time after a start, "default" is stored. Every link received is
// reported through DeepLinkCalledSignal (before or after that), and the stored origin once a run,
// at WAIT_TIME_SEC, through DeepLinkInitializedSignal. Origins are cleaned first (CleanOrigin):
// they are kept and sent to analytics for good.
//
// One instance in the context; its services are owned by its module and outlive it. Main thread
// only (the services hand their links over on it).
#pragma once

#include <string>
#include <vector>

#include "engagement/deep_links_service.h"
#include "engagement/deep_links_signals.h"
#include "framework/custom_pp.h"
#include "framework/injection_container.h"
#include "platform/time/routine.h"
#include "platform/time/routine_scheduler.h"

namespace VarnFramework::DeepLinks {

class DeepLinksModel final : public Context::Injectable {
  public:
    static constexpr float WAIT_TIME_SEC = 10.0f;
    static constexpr const char* DEFAULT_INSTALL_ORIGIN = "default";

    ~DeepLinksModel() override;

    // Listens to `service`'s links and keeps it, in order, for Initialize.
    void AddService(IDeepLinksService& service);
    // Initializes every service in order, then waits WAIT_TIME_SEC for the install origin.
    void Initialize();

    // The stored install origin; empty while none is.
    std::string InstallOrigin() const { return installOrigin.Value(); }

  private:
    void OnDeepLink(const std::string& origin);
    void SaveInstallOrigin(const std::string& origin);
    platform::Routine WaitForInstallOrigin();

    Context::Inject<DeepLinkInitializedSignal> deepLinkInitialized{this};
    Context::Inject<DeepLinkCalledSignal> deepLinkCalled{this};

    std::vector<IDeepLinksService*> services;
    Storage::StringPP installOrigin{"DeepLinks.InstallOrigin", ""};
    platform::RoutineHandle waiting;
};

}  // namespace VarnFramework::DeepLinks
