/*
 * Connects the link services to the install-origin model and turns the start-up link into a tab
 * request. The model keeps plain pointers to both services, so they are built and added before it
 * initializes and stay held as members here.
 */
#include "engagement/deep_links_module.h"

#include "core/log.h"
#include "engagement/deep_link_destination.h"
#include "engagement/deep_links_model.h"
#include "framework/routine_runner.h"
#include "platform/log/printable.h"
#include "platform/storage/data_folder.h"

namespace VarnFramework::DeepLinks {

DeepLinksModule::~DeepLinksModule() {
    // OpenDestination uses this module after its wait, so it must not resume once the module is
    // gone.
    RoutineRunner::StopRoutine(opening);
}

void DeepLinksModule::MapBindings() {
    injectionBinder->Bind<DeepLinkCalledSignal>();
    injectionBinder->Bind<DeepLinkInitializedSignal>();
    injectionBinder->Bind<DeepLinksModel>();
}

void DeepLinksModule::Initialize() {
    DeepLinksModel& model = GetInstance<DeepLinksModel>();
    std::vector<std::string> links;
    if (!linkForThisRun.empty())
        links.push_back(linkForThisRun);
    platformLinks = std::make_unique<PlatformDeepLinksService>(links);
    // Emptiness is read before model.Initialize, which may store the start-up link's origin; the
    // referrer is then still read and reported, but the earlier origin stays.
    installReferrer = std::make_unique<InstallReferrerDeepLinksService>(
        platform::DataFolder() / "install_referrer.txt", model.InstallOrigin().empty());
    model.AddService(*platformLinks);
    model.AddService(*installReferrer);
    model.Initialize();
    if (!linkForThisRun.empty())
        opening = RoutineRunner::StartRoutine(OpenDestination(linkForThisRun));
}

platform::Routine DeepLinksModule::OpenDestination(std::string link) {
    const DeepLinkDestination destination = GetDeepLinkDestination(link);
    if (!destination.known) {
        LogWarning("[DeepLinks] '" + platform::Printable(destination.word) +
                   "' is no screen a link can open (play, packs, shop); the game starts as "
                   "usual.");
    }
    if (!destination.tab)
        co_return;
    co_await platform::NextFrame();
    GetInstance<Tabs::ShowTabSignal>().Dispatch(*destination.tab);
}

}  // namespace VarnFramework::DeepLinks
