/*
 * Passes the origins of incoming links on to the game and settles the install origin, the first
 * one that is not empty. Services are added before Initialize, which starts them and the wait
 * after which a default is taken.
 */
#include "engagement/deep_links_model.h"

#include "core/log.h"
#include "engagement/deep_link_origin.h"
#include "framework/routine_runner.h"
#include "platform/log/printable.h"

namespace VarnFramework::DeepLinks {

DeepLinksModel::~DeepLinksModel() {
    // The waiting routine uses this model, so it must not resume after it; the services must still
    // exist here too.
    RoutineRunner::StopRoutine(waiting);
    for (IDeepLinksService* service : services)
        service->DeeplinkCallback.Remove<&DeepLinksModel::OnDeepLink>(this);
}

void DeepLinksModel::AddService(IDeepLinksService& service) {
    // Connected before the service is initialized, so a link reported during that is heard.
    service.DeeplinkCallback.Add<&DeepLinksModel::OnDeepLink>(this);
    services.push_back(&service);
}

void DeepLinksModel::Initialize() {
    for (IDeepLinksService* service : services)
        service->Initialize();
    waiting = RoutineRunner::StartRoutine(WaitForInstallOrigin());
}

void DeepLinksModel::OnDeepLink(const std::string& origin) {
    const std::string clean = CleanOrigin(origin);
    if (clean != origin) {
        LogWarning("[DeepLinks] The origin '" + platform::Printable(origin) + "' is kept as '" +
                   clean + "' (no control characters, at most " +
                   std::to_string(MAX_ORIGIN_LENGTH) + " bytes).");
    }
    Log("[DeepLinks] A link with the origin '" + clean + "' was received.");
    deepLinkCalled->Dispatch(clean);
    SaveInstallOrigin(clean);
}

void DeepLinksModel::SaveInstallOrigin(const std::string& origin) {
    // A stored origin is never replaced, and a link without one leaves the place free.
    if (origin.empty() || !installOrigin.Value().empty())
        return;
    installOrigin.SetValue(origin);
    Log("[DeepLinks] Install origin: '" + origin + "'.");
}

platform::Routine DeepLinksModel::WaitForInstallOrigin() {
    co_await platform::WaitSeconds(WAIT_TIME_SEC);
    waiting = {};
    // Has no effect when a link brought an origin during the wait or on an earlier run.
    SaveInstallOrigin(DEFAULT_INSTALL_ORIGIN);
    deepLinkInitialized->Dispatch(installOrigin.Value());
}

}  // namespace VarnFramework::DeepLinks
