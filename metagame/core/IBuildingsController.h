#pragma once

#include "core/utils/IDisposable.h"
#include "data/models/BuildingType.h"

namespace Metagame {

// What the map root asks of the buildings controller: following the content unlocks of the mining buildings.
class IBuildingsController : public Halvo::Core::IDisposable {
public:
    virtual void MiningBuildingUnlock(bool unlock, BuildingType buildingType) = 0;
};

} // namespace Metagame
