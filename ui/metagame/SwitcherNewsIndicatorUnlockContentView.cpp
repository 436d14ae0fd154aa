#include "ui/metagame/SwitcherNewsIndicatorUnlockContentView.h"

#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

void SwitcherNewsIndicatorUnlockContentView::SetIndicatorViews(std::vector<SimpleNewsIndicatorView*> views) {
    _indicatorViews.assign(views.begin(), views.end());
}

void SwitcherNewsIndicatorUnlockContentView::Start() {
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    _metaGameUIController = found;
    if (!found)
        return;
    found->RegisterEntityRefreshers(
        OperationType::Register, _unlockContentRefreshs,
        EntityRefresher::Bind(this, &SwitcherNewsIndicatorUnlockContentView::UnlockRefreshEntry));
}

void SwitcherNewsIndicatorUnlockContentView::OnDestroy() {
    auto* found = _metaGameUIController.Get();
    if (!found)
        return;
    found->RegisterEntityRefreshers(
        OperationType::Unregister, _unlockContentRefreshs,
        EntityRefresher::Bind(this, &SwitcherNewsIndicatorUnlockContentView::UnlockRefreshEntry));
}

void SwitcherNewsIndicatorUnlockContentView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlock = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlock)
        return;
    UpdateUnlockContentNews(_newIndicateEntity, *unlock);
    RefreshIndicator();
}

void SwitcherNewsIndicatorUnlockContentView::RefreshIndicator() {
    const bool news = AnyNews(_newIndicateEntity);
    if (news == _hasNews)
        return;
    _hasNews = news;
    for (const auto& view : _indicatorViews)
        if (auto* badge = view.Get())
            badge->Refresh(news);
}

} // namespace UI::Metagame::Windows::MainWindow::View
