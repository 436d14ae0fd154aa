/*
 * Subscribes one callback to the unlock records of several features and shows the image while any
 * of them counts as news. UnlockRefresh files each record in one shared list, and RefreshIndicator
 * derives the image from it.
 */
#include "ui/metagame/NewsIndicatorUnlockContentView.h"

#include "ui/metagame/MetaGameUIController.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewsIndicatorUnlockContentView::Start() {
    auto* found = GetComponentInParent<MetaGameUIController>(true);
    // Done before the controller test, so the image is hidden in both outcomes.
    SetIndicator(false);
    if (!found)
        return;
    for (const auto entityType : _unlockContentRefreshs)
        _unlockSubscriptions.push_back(
            found->RegisterEntityRefresher(entityType, this, &NewsIndicatorUnlockContentView::UnlockRefresh));
}

void NewsIndicatorUnlockContentView::OnDestroy() {
    _unlockSubscriptions.clear();
}

void NewsIndicatorUnlockContentView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    UpdateUnlockContentNews(_newIndicateEntity, info);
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
