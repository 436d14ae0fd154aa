/*
 * Drops records of other item types before they can reach the base's news list and recount.
 */
#include "ui/metagame/NewsIndicatorByItemTypeView.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorByItemTypeView::Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) {
    if (info->GetItemType() != ItemType)
        return;
    NewsIndicatorView::Refresh(info);
}

} // namespace UI::Metagame::Windows::MainWindow::View
