/*
 * Answers when a building was last collected from by searching the holder's current state on each
 * call, keeping no pointer into it between calls.
 */
#include "data/saves/SavedBuildingModel.h"

#include <algorithm>

namespace Data {

Runtime::DateTime SavedBuildingModel::LastTookTime() const {
    SaveLoadData* state = _holder->GetSaveLoadData();
    Metagame::BuildingsModel* buildings = state ? state->GetBuildingsModel() : nullptr;
    // A state may lack the model or its list, so both are checked before the search.
    if (buildings == nullptr || !buildings->Buildings)
        return {};
    const auto found = std::find_if(buildings->Buildings->begin(), buildings->Buildings->end(),
                                    [this](const Metagame::BuildingModel& building) { return building.Type == _type; });
    return found == buildings->Buildings->end() ? Runtime::DateTime() : found->LastTookTime();
}

} // namespace Data
