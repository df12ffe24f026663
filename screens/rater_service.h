// What shows the rating prompt and takes the player to the store.
//
// StoreRaterService is the one the game binds: no store SDK has an in-app review here, so the
// prompt is the game's own RaterWindow, and rating opens the store address
// ("market://details?id=" and the configured id) through the game's URL opener, which opens the
// store's web page for the same id where no store app can take a market: address (a desktop), so
// the button never silently does nothing. NullRaterService does nothing.
#pragma once

#include "framework/injection_container.h"
#include "framework/window_factory.h"
#include "framework/window_model.h"
#include "screens/rater_config.h"

namespace VarnFramework::Rater {

class IRaterService {
  public:
    virtual ~IRaterService() = default;
    virtual void ShowRater() = 0;
    virtual void RateClicked() = 0;
};

class StoreRaterService final : public IRaterService, public Context::Injectable {
  public:
    // Makes the rating window and shows it at once.
    void ShowRater() override;
    // Opens the store address, then hides every rating window.
    void RateClicked() override;

  private:
    Context::Inject<Windows::WindowFactory> windowFactory{this};
    Context::Inject<Windows::WindowModel> windowModel{this};
    Context::Inject<RaterConfig> raterConfig{this};
};

class NullRaterService final : public IRaterService {
  public:
    void ShowRater() override {}
    void RateClicked() override {}
};

}  // namespace VarnFramework::Rater
