// The promotion on screen. CrossPromoWindow is the promotion window; its template holds a
// placement view for `Interstitial`. CrossPromoPlacementView is a button showing the picture of
// the game its mediator chose for its placement (the promotion window's picture for
// `Interstitial`, the banner otherwise); it hides itself while no game can be shown. A click opens
// the game's link and the game is never promoted again; the view keeps showing it until its next
// refresh. The press animation plays only with `animateClick`.
//
// CrossPromoPlacementMediator announces its placement when it registers; the marketplace's
// MarketCrossPromoPlacementMediator announces and refreshes each time the marketplace tab starts
// showing.
#pragma once

#include <optional>

#include "engagement/cross_promo_model.h"
#include "engagement/cross_promo_signals.h"
#include "framework/tab_signals.h"
#include "framework/varn_button.h"
#include "framework/varn_button_mediator.h"
#include "framework/window.h"
#include "platform/ui/image.h"

namespace VarnFramework::CrossPromo {

class CrossPromoWindow final : public Windows::Window {};

class CrossPromoPlacementView : public VarnButton {
  public:
    CrossPromoPlacement placement = CrossPromoPlacement::Interstitial;
    platform::Image* image = nullptr;  // set in the scene
    bool animateClick = true;

    const std::optional<CrossPromoData>& Data() const { return data; }
    // Shows the game's picture for the placement.
    void SetData(const CrossPromoData& shown);
    // Activates or deactivates the view's object.
    void SetEnabled(bool enabled);
    std::string ButtonName() const override;

    void OnPointerDown(const platform::PointerEventData& eventData) override;
    void OnPointerUp(const platform::PointerEventData& eventData) override;

  private:
    std::optional<CrossPromoData> data;
};

class MarketCrossPromoPlacementView final : public CrossPromoPlacementView {};

template <class View>
class AbstractCrossPromoPlacementMediator : public VarnButtonMediator<View> {
  protected:
    void Refresh();
    void OnClick() override;
    void AnnounceTry() { crossPromoTryShow->Dispatch(this->view->placement); }

    Context::Inject<CrossPromoModel> crossPromoModel{this};
    Context::Inject<CrossPromoTryShowSignal> crossPromoTryShow{this};
    Context::Inject<CrossPromoShowSignal> crossPromoShow{this};
    Context::Inject<CrossPromoClickSignal> crossPromoClick{this};
};

class CrossPromoPlacementMediator final
    : public AbstractCrossPromoPlacementMediator<CrossPromoPlacementView> {
  public:
    void OnRegister() override;
};

class MarketCrossPromoPlacementMediator final
    : public AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView> {
  public:
    void OnRegister() override;
    void OnRemove() override;

  private:
    void OnTabShowing(const Tabs::TabType& tab);

    Context::Inject<Tabs::TabShowingSignal> tabShowing{this};
    ScopedConnection tabConnection;
};

}  // namespace VarnFramework::CrossPromo
