/*
 * Ties one chest's data to its views: Configure stores the index, threshold and id and then fills
 * the currency view and the skin, while SetStatus drives the animator. Each view is optional, and
 * the stored values are updated even when a view is absent. Presses travel from the engine button,
 * bound in Awake, through ButtonOnClick to the listeners of `click`.
 */
#include "metagame/offers/OffersChestsByPurchaseChestView.h"

#include "metagame/offers/ChestsByPurchaseAnimator.h"
#include "metagame/offers/ChestsByPurchaseChestSkin.h"
#include "metagame/offers/ChestsByPurchaseCurrencyView.h"

#include <utility>

namespace Metagame::Offers {

void OffersChestsByPurchaseChestView::Awake() {
    if (Engine::UI::Button* button = _button.Get())
        button->onClick().AddListener(
            Engine::UI::UIEvent<>::Listener::Bind(this, &OffersChestsByPurchaseChestView::ButtonOnClick));
}

void OffersChestsByPurchaseChestView::ButtonOnClick() {
    _click.Invoke(this);
}

void OffersChestsByPurchaseChestView::Configure(int index, int currencyValue, std::string chestId,
                                                std::string_view currency) {
    _chestIndex = index;
    _max = currencyValue;
    _chestId = std::move(chestId);
    if (ChestsByPurchaseCurrencyView* view = _currencyView.Get())
        view->SetValue(currency, currencyValue);
    // Reads the member, because the `chestId` parameter was moved from above and no longer holds
    // the id.
    if (ChestsByPurchaseChestSkin* skin = _skin.Get())
        skin->SetSkin(_chestId);
}

void OffersChestsByPurchaseChestView::SetStatus(OffersChestStatus status) {
    // Stored before the animator is called, so status() already gives the new value while the
    // animator reacts.
    _status = status;
    if (ChestsByPurchaseAnimator* animator = _animator.Get())
        animator->SetStatus(status);
}

void OffersChestsByPurchaseChestView::SetParts(ChestsByPurchaseCurrencyView* currencyView,
                                               ChestsByPurchaseAnimator* animator, ChestsByPurchaseChestSkin* skin,
                                               Engine::UI::Button* button) {
    _currencyView = currencyView;
    _animator = animator;
    _skin = skin;
    _button = button;
}

} // namespace Metagame::Offers
