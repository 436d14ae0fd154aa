/*
 * Stands in for an offers button by recording what it is given. The offers and their ids sit in
 * two lists with matching indexes, so Init and Remove change both together, and Tap picks an offer
 * by that shared index.
 */
#include "metagame/offers/OffersButtonRecorder.h"

#include "metagame/offers/OfferModel.h"

#include <algorithm>
#include <utility>

namespace Metagame::Offers {

void OffersButtonRecorder::SetClick(Click click) {
    _click = std::move(click);
    ++_clickBindings;
}

void OffersButtonRecorder::Init(const RuntimeOfferList& offers) {
    _offers = offers;
    _ids.clear();
    for (const auto& offer : offers)
        _ids.push_back(offer->model->id());
}

void OffersButtonRecorder::Remove(const std::shared_ptr<RuntimeOffer>& offer) {
    const auto found = std::find(_offers.begin(), _offers.end(), offer);
    if (found == _offers.end())
        return;
    // The position found in `_offers` is the id's too, and has to be taken before the erase below
    // invalidates `found`.
    _ids.erase(_ids.begin() + (found - _offers.begin()));
    _offers.erase(found);
}

bool OffersButtonRecorder::Tap(std::size_t index) const {
    if (index >= _offers.size() || !_click)
        return false;
    // A copy: the click may remove the offer from this button.
    const std::shared_ptr<RuntimeOffer> offer = _offers[index];
    _click(offer);
    return true;
}

} // namespace Metagame::Offers
