/*
 * Subscribes to unlock changes for the configured entity types and swaps the icon and the lock on
 * each notification.
 */
#include "ui/metagame/ChangerUnlockContentView.h"

#include "platform/engine/SceneObject.h"

namespace UI::Metagame::Windows::MainWindow::View {

void ChangerUnlockContentView::Start() {
    for (const auto entityType : _unlockContentRefreshs)
        _unlockSubscriptions.push_back(
            _registrRefreshEvent.RegisterEntityRefresher(entityType, this, &ChangerUnlockContentView::UnlockRefresh));
}

// Dropping the scoped subscriptions ends the registrations, which hold a pointer to this view.
void ChangerUnlockContentView::OnDestroy() {
    _unlockSubscriptions.clear();
}

// With several entity types the latest notification decides, whichever type it came from.
void ChangerUnlockContentView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    if (auto* icon = _icon.Get())
        icon->sceneObject().SetActive(info.Unlock);
    if (auto* lock = _lock.Get())
        lock->sceneObject().SetActive(!info.Unlock);
}

} // namespace UI::Metagame::Windows::MainWindow::View
