#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "ui/metagame/IEntityRefreshProvider.h"
#include "ui/metagame/IUpgradeBuildingView.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "data/models/EntityType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <functional>
#include <memory>
#include <string>

namespace UI::Metagame::Windows::MainWindow {

// A page of the production window: one building, refreshed by the records of its entity type from start to
// destruction.
class BaseProductPanel : public UnlockContentWindow {
public:
    void Init(IUpgradeBuildingView::RegisterRefresh registerRefresh, std::function<void()> refreshAction);
    // The localisation term of the building's name.
    virtual std::string GetName() const { return {}; }

    ::Metagame::EntityType entityType() const { return _entityType; }

    // Editor values.
    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }
    void SetUpgradeBuilding(IUpgradeBuildingView* upgradeBuilding) { _upgradeBuilding = upgradeBuilding; }

    HALVO_FIELDS_DERIVED(BaseProductPanel, UnlockContentWindow, HALVO_FIELD(_entityType, "_entityType"),
                         HALVO_FIELD(_levelFormat, "_levelFormat"), HALVO_FIELD(_image, "_image"))

protected:
    // The window's own Init stays reachable beside the panel's.
    using UnlockContentWindow::Init;
    void Start() override;
    void OnDestroy() override;
    // Subclasses fill their views and call this first.
    virtual void Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& refreshInfo);

    const std::string& levelFormat() const { return _levelFormat; }
    Engine::Transform* image() const { return _image.Get(); }

private:
    EntityRefresher refresher() { return EntityRefresher::Bind(this, &BaseProductPanel::RefreshEntry); }
    void RefreshEntry(const std::shared_ptr<::Metagame::BaseRefreshInfo>& refreshInfo) { Refresh(refreshInfo); }

    ::Metagame::EntityType _entityType = ::Metagame::EntityType::Unknown;
    Engine::ObjectRef<IUpgradeBuildingView> _upgradeBuilding;
    std::string _levelFormat;
    Engine::ObjectRef<Engine::Transform> _image;
    std::function<void()> _refreshAction;
    Runtime::ScopedSubscription _refreshSubscription;
};

} // namespace UI::Metagame::Windows::MainWindow
