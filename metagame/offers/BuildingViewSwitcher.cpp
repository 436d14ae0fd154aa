/*
 * Goes through the views, toggling each by id and passing the numbers on as text.
 */
#include "metagame/offers/BuildingViewSwitcher.h"

#include <string>

namespace Metagame::Offers {

void BuildingViewSwitcher::SetBuilding(std::string_view id, int level) {
    for (const auto& view : _buildings) {
        // An id that no view has hides them all; views sharing an id are shown together.
        view.SetActive(view.Match(id));
        view.SetTitle({std::to_string(level)});
    }
}

void BuildingViewSwitcher::SetBuilding(std::string_view id, int level, int mineCount) {
    SetBuilding(id, level);
    for (const auto& view : _buildings)
        view.SetDescription({std::to_string(mineCount)});
}

} // namespace Metagame::Offers
