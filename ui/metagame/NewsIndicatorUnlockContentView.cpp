#include "ui/metagame/NewsIndicatorUnlockContentView.h"

#include "ui/metagame/MetaGameUIController.h"

#include "data/views/UnlockContentInfo.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorUnlockContentView::Start() {
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    _metaGameUIController = found;
    SetIndicator(false);
    if (!found)
        return;
    found->RegisterEntityRefreshers(OperationType::Register, _unlockContentRefreshs,
                                    EntityRefresher::Bind(this, &NewsIndicatorUnlockContentView::UnlockRefreshEntry));
}

void NewsIndicatorUnlockContentView::OnDestroy() {
    auto* found = _metaGameUIController.Get();
    if (!found)
        return;
    found->RegisterEntityRefreshers(OperationType::Unregister, _unlockContentRefreshs,
                                    EntityRefresher::Bind(this, &NewsIndicatorUnlockContentView::UnlockRefreshEntry));
}

void NewsIndicatorUnlockContentView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlock = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlock)
        return;
    UpdateUnlockContentNews(_newIndicateEntity, *unlock);
    RefreshIndicator();
}

void NewsIndicatorUnlockContentView::RefreshIndicator() {
    SetIndicator(AnyNews(_newIndicateEntity));
}

void NewsIndicatorUnlockContentView::SetIndicator(bool shown) {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
