#pragma once

#include "data/models/BuildingType.h"
#include "ui/metagame/IEntityRefreshProvider.h"

namespace Metagame::Buildings {

// A run-time building of the town, driven by the buildings controller. Every operation does nothing here.
class BaseBuilding {
public:
    using Refresher = UI::Metagame::EntityRefresher;

    explicit BaseBuilding(BuildingType buildingType)
        : _buildingType(buildingType) {}
    virtual ~BaseBuilding() = default;
    BaseBuilding(const BaseBuilding&) = delete;
    BaseBuilding& operator=(const BaseBuilding&) = delete;

    BuildingType GetBuildingType() const { return _buildingType; }

    virtual void Use() {}
    virtual void Refresh() {}
    virtual void RegisterRefreshAction(const Refresher&) {}
    virtual void UnregisterRefreshAction(const Refresher&) {}
    virtual void ClearRefreshAction() {}

protected:
    BuildingType _buildingType;
};

} // namespace Metagame::Buildings
