/*
 * Puts the chosen game on screen and handles its click. Refresh asks the model whether the
 * placement may show, switches the view's object to match, hands the view a game and announces it.
 * A click works from the view's own copy of that game and ends in the model, which stops promoting
 * it.
 */
#include "engagement/cross_promo_views.h"

#include "framework/url_utils.h"
#include "platform/scene/game_object.h"

namespace VarnFramework::CrossPromo {

void CrossPromoPlacementView::SetData(const CrossPromoData& shown) {
    // A copy, because the model's pointer is good only until the configuration's list changes,
    // while a click may come much later.
    data = shown;
    if (image)
        image->sprite = shown.GetSprite(placement);
}

void CrossPromoPlacementView::SetEnabled(bool enabled) {
    gameObject().SetActive(enabled);
}

std::string CrossPromoPlacementView::ButtonName() const {
    // For the marketplace banner the base name is followed by ":Market", which tells placements
    // apart.
    return VarnButton::ButtonName() + ":" + PlacementName(placement);
}

void CrossPromoPlacementView::OnPointerDown(const platform::PointerEventData& eventData) {
    // Only the press and release are held back; a click still goes through.
    if (animateClick)
        VarnButton::OnPointerDown(eventData);
}

void CrossPromoPlacementView::OnPointerUp(const platform::PointerEventData& eventData) {
    if (animateClick)
        VarnButton::OnPointerUp(eventData);
}

template <class View>
void AbstractCrossPromoPlacementMediator<View>::Refresh() {
    const CrossPromoPlacement placement = this->view->placement;
    const bool enabled = crossPromoModel->CanShow(placement);
    this->view->SetEnabled(enabled);
    if (!enabled)
        return;
    const CrossPromoData* data = crossPromoModel->GetData();
    if (!data)
        return;
    this->view->SetData(*data);
    crossPromoShow->Dispatch({placement, data->gameName, data->GetImageUrl(placement)});
}

template <class View>
void AbstractCrossPromoPlacementMediator<View>::OnClick() {
    const std::optional<CrossPromoData>& data = this->view->Data();
    if (!data)
        return;
    const CrossPromoPlacement placement = this->view->placement;
    crossPromoClick->Dispatch({placement, data->gameName, data->GetImageUrl(placement)});
    Utils::GameUrlOpener().Open(data->url);
    crossPromoModel->SetClicked(*data);
}

// The templates' bodies are in this source file, so each view type used with them needs its line
// here or linking fails.
template class AbstractCrossPromoPlacementMediator<CrossPromoPlacementView>;
template class AbstractCrossPromoPlacementMediator<MarketCrossPromoPlacementView>;

void CrossPromoPlacementMediator::OnRegister() {
    // Announced before Refresh, so listeners hear of the attempt before the game shown.
    AnnounceTry();
    VarnButtonMediator::OnRegister();
    Refresh();
}

void MarketCrossPromoPlacementMediator::OnRegister() {
    tabConnection = tabShowing->Connect<&MarketCrossPromoPlacementMediator::OnTabShowing>(this);
    VarnButtonMediator::OnRegister();
    Refresh();
}

void MarketCrossPromoPlacementMediator::OnRemove() {
    // Drops the tab subscription, so that no signal reaches a removed mediator.
    tabConnection = {};
    VarnButtonMediator::OnRemove();
}

void MarketCrossPromoPlacementMediator::OnTabShowing(const Tabs::TabType& tab) {
    if (tab != Tabs::TabType::Marketplace)
        return;
    AnnounceTry();
    Refresh();
}

}  // namespace VarnFramework::CrossPromo
