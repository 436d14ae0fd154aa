/*
 * Gathers the unopened items of several entity types in one list and shows the image while the
 * feature is unlocked and the list is longer than the base count.
 */
#include "ui/metagame/NewsIndicatorMultiTypeView.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorMultiTypeView::Start() {
    for (const auto entityType : _entityTypeRefreshs)
        _refreshSubscriptions.push_back(
            _registrRefreshEvent.RegisterEntityRefresher(entityType, this, &NewsIndicatorMultiTypeView::Refresh));
    _refreshSubscriptions.push_back(_registrRefreshEvent.RegisterEntityRefresher(
        _unlockContentRefresh, this, &NewsIndicatorMultiTypeView::UnlockRefresh));
    Init();
}

void NewsIndicatorMultiTypeView::OnDestroy() {
    _refreshSubscriptions.clear();
}

void NewsIndicatorMultiTypeView::Init() {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(false);
}

void NewsIndicatorMultiTypeView::Refresh(const ::Metagame::IUnlockInfo& info) {
    // The subscribed types share this list, so an id reported under two of them counts once.
    UpdateNewsItems(_newIndicateIDs, info);
    RefreshIndicator();
}

void NewsIndicatorMultiTypeView::RefreshIndicator() {
    // The cast keeps the comparison signed; a negative base count would otherwise become a huge
    // unsigned number. With a base of 2, the third item lights the badge.
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(_unlock && static_cast<int>(_newIndicateIDs.size()) > _baseCount);
}

void NewsIndicatorMultiTypeView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    _unlock = info.Unlock;
    RefreshIndicator();
}

} // namespace UI::Metagame::Windows::MainWindow::View
