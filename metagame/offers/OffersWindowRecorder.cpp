/*
 * Stands in for the window, carousel and reward pop-up by writing each request into plain lists,
 * sets and flags keyed by offer id. Nothing is displayed, and callers read the results back
 * through the accessors.
 */
#include "metagame/offers/OffersWindowRecorder.h"

#include "metagame/offers/OfferModel.h"

#include <algorithm>

namespace Metagame::Offers {
namespace {

// Returns a reference, so a null offer or one without a model needs the static empty string, which
// outlives the call.
const std::string& IdOf(const std::shared_ptr<RuntimeOffer>& offer) {
    static const std::string none;
    return offer && offer->model ? offer->model->id() : none;
}

} // namespace

void OffersWindowRecorder::Show(const std::shared_ptr<RuntimeOffer>& offer) {
    _shown.push_back(IdOf(offer));
    _opened = _holdsOpen;
}

void OffersWindowRecorder::Close() {
    ++_closeCount;
    _opened = false;
}

void OffersWindowRecorder::Init(const RuntimeOfferList& offers) {
    _pages.clear();
    for (const auto& offer : offers)
        _pages.push_back(IdOf(offer));
}

void OffersWindowRecorder::Remove(const std::shared_ptr<RuntimeOffer>& offer) {
    // Drops every entry with this id, duplicates included; an unknown id changes nothing.
    std::erase(_pages, IdOf(offer));
}

bool OffersWindowRecorder::InTransition(const std::shared_ptr<RuntimeOffer>& offer) const {
    return _sliding.contains(IdOf(offer));
}

void OffersWindowRecorder::CreateForcedOffer(const std::shared_ptr<RuntimeOffer>& offer) {
    // Keeps only the latest forced page, whereas ForceOpenOffer appends to a history.
    _forcedPage = IdOf(offer);
}

void OffersWindowRecorder::ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& offer) {
    _shownForcedPages.push_back(IdOf(offer));
}

void OffersWindowRecorder::SetInTransition(const std::string& offerId, bool sliding) {
    if (sliding)
        _sliding.insert(offerId);
    else
        _sliding.erase(offerId);
}

} // namespace Metagame::Offers
