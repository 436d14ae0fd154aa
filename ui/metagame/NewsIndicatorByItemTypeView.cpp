#include "ui/metagame/NewsIndicatorByItemTypeView.h"

#include "data/views/IUnlockInfo.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorByItemTypeView::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* record = dynamic_cast<const ::Metagame::IUnlockInfo*>(info.get());
    if (!record || record->GetItemType() != ItemType)
        return;
    NewsIndicatorView::Refresh(info);
}

} // namespace UI::Metagame::Windows::MainWindow::View
