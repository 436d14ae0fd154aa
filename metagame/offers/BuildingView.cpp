/*
 * Forwards visibility and text parameters to the referenced scene objects. Each reference may be
 * unset, in which case that call does nothing and the others still work.
 */
#include "metagame/offers/BuildingView.h"

#include <utility>

namespace Metagame::Offers {

void BuildingView::SetActive(bool active) const {
    if (auto* building = _building.Get())
        building->SetActive(active);
}

void BuildingView::SetTitle(std::vector<std::string> args) const {
    if (auto* title = _locTitle.Get())
        title->SetFormatArguments(std::move(args));
}

void BuildingView::SetDescription(std::vector<std::string> args) const {
    if (auto* description = _locDescription.Get())
        description->SetFormatArguments(std::move(args));
}

} // namespace Metagame::Offers
