/*
 * Decides when to offer the rating prompt, shows it and handles the answer. TryShowRater checks
 * the stored limits, has the service open the window, then records the try. A press on the rate
 * button goes from the mediator to the model, whose service opens the store page and hides the
 * window before the model stores the answer.
 */
#include "core/log.h"
#include "framework/config_loader.h"
#include "framework/url_utils.h"
#include "screens/rater_model.h"
#include "screens/rater_module.h"
#include "screens/rater_service.h"
#include "screens/rater_window.h"

namespace VarnFramework::Rater {

bool RaterModel::CanShow() {
    // The try limit is strict: with maxTryCount 3, counts 0, 1 and 2 pass and 3 fails.
    return !rateClicked.Value() && showDay.Value() != clock->Local().dayOfYear &&
           tryCount.Value() < raterConfig->maxTryCount &&
           levelPacksModel->NumCompletedLevels() >= raterConfig->minLevelsCompleted;
}

bool RaterModel::TryShowRater() {
    if (!CanShow())
        return false;
    raterService->ShowRater();
    tryCount.SetValue(tryCount.Value() + 1);
    showDay.SetValue(clock->Local().dayOfYear);
    return true;
}

void RaterModel::RateClicked() {
    raterService->RateClicked();
    rateClicked.SetValue(true);
}

void StoreRaterService::ShowRater() {
    windowFactory->CreateWindow<RaterWindow>().Show(0);
}

void StoreRaterService::RateClicked() {
    Utils::GameUrlOpener().Open(Utils::StoreURL::GetStoreURL(raterConfig->googlePlayBundleID));
    windowModel->Hide<RaterWindow>();
}

void RateButtonMediator::OnClick() {
    auto click = Analytics::AnalyticsEvent::Create("RateClick");
    analyticsService->LogEvent(click);
    raterModel->RateClicked();
}

void RaterModule::MapBindings() {
    // A clock bound earlier is kept, which lets a test supply its own.
    if (!injectionBinder->HasBinding<platform::IClock>())
        injectionBinder->BindValue<platform::IClock>(clock);
    injectionBinder->Bind<IRaterService, StoreRaterService>();
    injectionBinder->Bind<RaterModel>();
    mediationBinder->Bind<RateButton>().To<RateButtonMediator>();
    GetInstance<Config::ConfigLoader>().Register<RaterConfig>();
}

void RaterModule::Initialize() {
    if (!injectionBinder->HasBinding<RaterConfig>()) {
        LogError("[Rater] There is no RaterConfig asset; the rating prompt is never offered.");
        // The default maxTryCount of 0 makes CanShow false, as 0 < 0 fails. The object is held in
        // missingConfig so that it outlives this call.
        missingConfig = std::make_unique<RaterConfig>();
        injectionBinder->BindValue(*missingConfig);
    }
}

}  // namespace VarnFramework::Rater
