#pragma once

#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/OperationType.h"

#include "data/models/EntityType.h"

#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// The upgrade block of a production panel. Implemented by the production windows' UpgradeBuildingView, whose
// initialisation does not keep the action.
class IUpgradeBuildingView {
public:
    using RegisterRefresh = std::function<void(OperationType, ::Metagame::EntityType, EntityRefresher)>;
    virtual ~IUpgradeBuildingView() = default;
    virtual void Init(RegisterRefresh registerRefresh) = 0;
};

} // namespace UI::Metagame::Windows::MainWindow
