#pragma once

#include "metagame/offers/BuildingView.h"

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string_view>
#include <vector>

namespace Metagame::Offers {

// Shows the one view of a building id among its views. Every view takes the parameters, shown or not, so a
// view switched on later already reads right.
class BuildingViewSwitcher : public Engine::Component {
public:
    void SetBuilding(std::string_view id, int level);
    // Also gives every description the mining output.
    void SetBuilding(std::string_view id, int level, int mineCount);

    const std::vector<BuildingView>& buildings() const { return _buildings; }

    HALVO_FIELDS(BuildingViewSwitcher, HALVO_FIELD(_buildings, "_buildings"))

private:
    std::vector<BuildingView> _buildings;
};

} // namespace Metagame::Offers
