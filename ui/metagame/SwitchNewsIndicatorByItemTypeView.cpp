/*
 * Filters unlock records by item type, lets the base class update the image, then passes changes
 * in its visibility to the counted badges.
 */
#include "ui/metagame/SwitchNewsIndicatorByItemTypeView.h"

namespace UI::Metagame::Windows::MainWindow::View {

void SwitchNewsIndicatorByItemTypeView::SetIndicatorViews(std::vector<SimpleNewsIndicatorView*> views) {
    _indicatorViews.assign(views.begin(), views.end());
}

void SwitchNewsIndicatorByItemTypeView::Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) {
    if (info->GetItemType() != ItemType)
        return;
    NewsIndicatorView::Refresh(info);
    auto* image = _newIndicator.Get();
    const bool shown = image && image->enabled();
    // Only changes go on: the badges count steps, so a repeated true would need two falses to
    // clear.
    if (shown == _hasNews)
        return;
    _hasNews = shown;
    for (const auto& view : _indicatorViews)
        if (auto* badge = view.Get())
            badge->Refresh(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
