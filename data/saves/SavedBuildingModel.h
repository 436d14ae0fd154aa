#pragma once

#include "data/saves/SaveLoad.h"

#include "data/models/BuildingType.h"
#include "data/models/IBuildingModel.h"
#include "platform/runtime/DateTime.h"

#include <memory>

namespace Data {

// The map button's view of one saved building: the first building of its type in the holder's current state. It is
// looked up on every read, so the view follows the list's growth and a state adopted from the cloud. The holder
// (the global data root's, kept for the whole run) must outlive the view.
class SavedBuildingModel : public Metagame::IBuildingModel {
public:
    SavedBuildingModel(SaveLoad& holder, Metagame::BuildingType type)
        : _holder(&holder)
        , _type(type) {}

    // The view a building's refresh record carries.
    static std::shared_ptr<const Metagame::IBuildingModel> Of(SaveLoad& holder, Metagame::BuildingType type) {
        return std::make_shared<const SavedBuildingModel>(holder, type);
    }

    // The zero date while there is no state or no saved building of the type.
    Runtime::DateTime LastTookTime() const override;

private:
    SaveLoad* _holder;
    Metagame::BuildingType _type;
};

} // namespace Data
