#include "ui/metagame/BaseProductPanel.h"

#include "ui/metagame/MetaGameUIController.h"

#include <utility>

namespace UI::Metagame::Windows::MainWindow {

void BaseProductPanel::Init(IUpgradeBuildingView::RegisterRefresh registerRefresh,
                            std::function<void()> refreshAction) {
    if (auto* upgrade = _upgradeBuilding.Get(); upgrade && registerRefresh)
        upgrade->Init(std::move(registerRefresh));
    _refreshAction = std::move(refreshAction);
}

void BaseProductPanel::Start() {
    UnlockContentWindow::Start();
    // The controller the lockable base found when the panel was created.
    if (auto* controller = GetComponentInParent<MetaGameUIController>())
        _refreshSubscription = controller->RegisterEntityRefresherScoped(_entityType, refresher());
}

void BaseProductPanel::OnDestroy() {
    _refreshSubscription.Reset();
    StopAllCoroutines();
    // The lockable base's steps too, so no callback of a destroyed panel stays in the registry.
    UnlockContentWindow::OnDestroy();
}

void BaseProductPanel::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& /*refreshInfo*/) {
    if (_refreshAction)
        _refreshAction();
}

} // namespace UI::Metagame::Windows::MainWindow
