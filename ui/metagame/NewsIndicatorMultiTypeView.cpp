#include "ui/metagame/NewsIndicatorMultiTypeView.h"

#include "data/views/IUnlockInfo.h"
#include "data/views/UnlockContentInfo.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorMultiTypeView::Start() {
    Register(OperationType::Register);
    Init();
}

void NewsIndicatorMultiTypeView::OnDestroy() {
    Register(OperationType::Unregister);
}

void NewsIndicatorMultiTypeView::Register(OperationType operationType) {
    for (const auto entityType : _entityTypeRefreshs)
        _registrRefreshEvent.Invoke(operationType, entityType,
                                    EntityRefresher::Bind(this, &NewsIndicatorMultiTypeView::RefreshEntry));
    _registrRefreshEvent.Invoke(operationType, _unlockContentRefresh,
                                EntityRefresher::Bind(this, &NewsIndicatorMultiTypeView::UnlockRefreshEntry));
}

void NewsIndicatorMultiTypeView::Init() {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(false);
}

void NewsIndicatorMultiTypeView::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* record = dynamic_cast<const ::Metagame::IUnlockInfo*>(info.get());
    if (!record)
        return;
    UpdateNewsItems(_newIndicateIDs, *record);
    RefreshIndicator();
}

void NewsIndicatorMultiTypeView::RefreshIndicator() {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(_unlock && static_cast<int>(_newIndicateIDs.size()) > _baseCount);
}

void NewsIndicatorMultiTypeView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlock = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlock)
        return;
    _unlock = unlock->Unlock;
    RefreshIndicator();
}

} // namespace UI::Metagame::Windows::MainWindow::View
