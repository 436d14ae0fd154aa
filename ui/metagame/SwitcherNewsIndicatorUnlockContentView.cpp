/*
 * Gathers unlock news for several entity types into one yes/no state and steps a set of counted
 * badges when it flips. Start registers UnlockRefresh for each type; each call updates the shared
 * news record, and RefreshIndicator then derives the state from it.
 */
#include "ui/metagame/SwitcherNewsIndicatorUnlockContentView.h"

#include "ui/metagame/MetaGameUIController.h"

namespace UI::Metagame::Windows::MainWindow::View {

void SwitcherNewsIndicatorUnlockContentView::SetIndicatorViews(std::vector<SimpleNewsIndicatorView*> views) {
    _indicatorViews.assign(views.begin(), views.end());
}

void SwitcherNewsIndicatorUnlockContentView::Start() {
    // Without a controller above it nothing is registered, and the badges get no steps from here.
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    if (!found)
        return;
    for (const auto entityType : _unlockContentRefreshs)
        _unlockSubscriptions.push_back(
            found->RegisterEntityRefresher(entityType, this, &SwitcherNewsIndicatorUnlockContentView::UnlockRefresh));
}

void SwitcherNewsIndicatorUnlockContentView::OnDestroy() {
    _unlockSubscriptions.clear();
}

void SwitcherNewsIndicatorUnlockContentView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    UpdateUnlockContentNews(_newIndicateEntity, info);
    RefreshIndicator();
}

void SwitcherNewsIndicatorUnlockContentView::RefreshIndicator() {
    const bool news = AnyNews(_newIndicateEntity);
    // An unchanged state must stop here, or a badge would count this source twice.
    if (news == _hasNews)
        return;
    _hasNews = news;
    for (const auto& view : _indicatorViews)
        if (auto* badge = view.Get())
            badge->Refresh(news);
}

} // namespace UI::Metagame::Windows::MainWindow::View
