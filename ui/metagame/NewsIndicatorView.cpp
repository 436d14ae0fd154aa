#include "ui/metagame/NewsIndicatorView.h"

#include "ui/metagame/MetaGameUIController.h"

#include "data/views/IUnlockInfo.h"
#include "data/views/UnlockContentInfo.h"
#include "platform/runtime/Log.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorView::Start() {
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    _metagameUIContorller = found;
    if (!found) {
        Runtime::Log::Warning("NewsIndicatorView '" + name() +
                              "': no MetaGameUIController among its ancestors; the badge stays hidden. Place it "
                              "under the map screen's UI controller");
        // Init hides every image of the badge; it registers nothing without a controller.
        Init();
        return;
    }
    found->RegisterEntityRefresher(OperationType::Register, _entityTypeRefresh,
                                   EntityRefresher::Bind(this, &NewsIndicatorView::RefreshEntry));
    found->RegisterEntityRefresher(OperationType::Register, _unlockContentRefresh,
                                   EntityRefresher::Bind(this, &NewsIndicatorView::UnlockRefreshEntry));
    _registered = true;
    Init();
}

void NewsIndicatorView::OnDestroy() {
    auto* found = controller();
    if (!found || !_registered)
        return;
    found->RegisterEntityRefresher(OperationType::Unregister, _entityTypeRefresh,
                                   EntityRefresher::Bind(this, &NewsIndicatorView::RefreshEntry));
    found->RegisterEntityRefresher(OperationType::Unregister, _unlockContentRefresh,
                                   EntityRefresher::Bind(this, &NewsIndicatorView::UnlockRefreshEntry));
}

MetaGameUIController* NewsIndicatorView::controller() const {
    return _metagameUIContorller.Get();
}

void NewsIndicatorView::Init() {
    SetIndicator(false);
}

void NewsIndicatorView::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* record = dynamic_cast<const ::Metagame::IUnlockInfo*>(info.get());
    if (!record)
        return;
    UpdateNewsItems(_newIndicateIDs, *record);
    RefreshIndicator();
}

void NewsIndicatorView::RefreshIndicator() {
    SetIndicator(_unlock && static_cast<int>(_newIndicateIDs.size()) > _baseCount);
}

void NewsIndicatorView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlock = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlock)
        return;
    _unlock = unlock->Unlock;
    RefreshIndicator();
}

void NewsIndicatorView::SetIndicator(bool shown) {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
