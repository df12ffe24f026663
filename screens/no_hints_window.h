// The no-hints window (VarnFramework::NoHints): opened when the player asks for a hint with none
// left (ShowNoHintsSignal). It offers a rewarded advert worth one hint (WatchAdButton) and the way
// to the marketplace (GoToMarketButton); both buttons close it.
//
// The watch-advert button is interactable only while a rewarded advert is ready (drawn at half
// opacity otherwise, as every button without its group's interactable flag). Its press asks for
// the advert (TryShowAdSignal(Hints)); the advert's end closes the window, and one hint is added
// only when the advert was watched to its end.
//
// Made by the window factory from its template for each showing and destroyed when hidden.
#pragma once

#include <functional>

#include "core/scoped_connection.h"
#include "economy/ad_signals.h"
#include "economy/ads_model.h"
#include "economy/economy_model.h"
#include "framework/close_window_button.h"
#include "framework/tab_signals.h"
#include "framework/varn_button_mediator.h"
#include "framework/varn_command.h"
#include "framework/window.h"
#include "framework/window_factory.h"

namespace VarnFramework::NoHints {

class NoHintsWindow final : public Windows::Window {};

class WatchAdButton final : public Windows::CloseWindowButton {
  public:
    // Asked every frame whether the button may be pressed; set by its mediator.
    std::function<bool()> isReady;

  protected:
    void Update() override;
};

class WatchAdButtonMediator final : public VarnButtonMediator<WatchAdButton> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  protected:
    void OnClick() override;

  private:
    void OnAdComplete(const Ads::AdResultData& result);

    Context::Inject<Ads::IAdsModel> adsModel{this};
    Context::Inject<Ads::TryShowAdSignal> tryShowAd{this};
    Context::Inject<Ads::AdCompleteSignal> adCompleteSignal{this};
    Context::Inject<Economy::EconomyModel> economyModel{this};
    Context::Inject<Windows::WindowModel> windowModel{this};
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
};

class GoToMarketButton final : public Windows::CloseWindowButton {};

// Shows the marketplace tab and closes the window.
class GoToMarketButtonMediator final : public VarnButtonMediator<GoToMarketButton> {
  protected:
    void OnClick() override;

  private:
    Context::Inject<Tabs::ShowTabSignal> showTab{this};
    Context::Inject<Windows::WindowModel> windowModel{this};
    Context::Inject<Context::InjectionContainer> injectionBinder{this};
};

// ShowNoHintsSignal -> the no-hints window, at once.
class ShowNoHintsWindowCommand final : public Context::VarnCommand {
  public:
    void Execute() override;

  private:
    Context::Inject<Windows::WindowFactory> windowFactory{this};
};

}  // namespace VarnFramework::NoHints
