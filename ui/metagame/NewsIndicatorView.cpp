/*
 * Carries the flow shared by the item badges built on it. Start looks up the controller,
 * subscribes and calls Init; each record then updates the news list or the unlock flag and leads
 * to RefreshIndicator. Init and the refresh methods are virtual, so a derived badge can filter
 * records, add subscriptions or replace the rule.
 */
#include "ui/metagame/NewsIndicatorView.h"

#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Log.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorView::Start() {
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    // Stored before Init runs, because an override may ask controller() for it to add its own
    // subscriptions.
    _metagameUIContorller = found;
    if (!found) {
        Runtime::Log::Warning("NewsIndicatorView '" + name() +
                              "': no MetaGameUIController among its ancestors; the badge stays hidden. Place it "
                              "under the map screen's UI controller");
        // Init hides every image of the badge; it registers nothing without a controller.
        Init();
        return;
    }
    _refreshSubscription = found->RegisterEntityRefresher(_entityTypeRefresh, this, &NewsIndicatorView::Refresh);
    _unlockSubscription =
        found->RegisterEntityRefresher(_unlockContentRefresh, this, &NewsIndicatorView::UnlockRefresh);
    Init();
}

// The callbacks are bound to this object and must end with it, so an override has to call this one
// too.
void NewsIndicatorView::OnDestroy() {
    _refreshSubscription.Reset();
    _unlockSubscription.Reset();
}

MetaGameUIController* NewsIndicatorView::controller() const {
    return _metagameUIContorller.Get();
}

void NewsIndicatorView::Init() {
    SetIndicator(false);
}

void NewsIndicatorView::Refresh(const std::shared_ptr<const ::Metagame::IUnlockInfo>& info) {
    UpdateNewsItems(_newIndicateIDs, *info);
    RefreshIndicator();
}

void NewsIndicatorView::RefreshIndicator() {
    // With a base count of 2, two news items leave the badge off and a third lights it.
    SetIndicator(_unlock && static_cast<int>(_newIndicateIDs.size()) > _baseCount);
}

void NewsIndicatorView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    _unlock = info.Unlock;
    RefreshIndicator();
}

void NewsIndicatorView::SetIndicator(bool shown) {
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
