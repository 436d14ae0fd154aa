/*
 * Hides the content at start, then listens for unlock records and shows it at the first one that
 * unlocks a listed type.
 */
#include "ui/metagame/HideShowUnlockContentView.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

void HideShowUnlockContentView::Start() {
    // Hidden before registering, so a record that arrives during registration is not undone.
    if (auto* content = _content.Get())
        content->sceneObject().SetActive(false);
    for (const auto entityType : _unlockContentEntityTypes)
        _unlockSubscriptions.push_back(
            _registrRefreshEvent.RegisterEntityRefresher(entityType, this, &HideShowUnlockContentView::UnlockRefresh));
}

void HideShowUnlockContentView::OnDestroy() {
    // Ends the registrations, which hold a pointer to this view.
    _unlockSubscriptions.clear();
}

void HideShowUnlockContentView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    // A record that is still locked is ignored rather than used to hide, so one unlocked type is
    // enough and a later locked record changes nothing.
    if (!info.Unlock)
        return;
    if (std::find(_unlockContentEntityTypes.begin(), _unlockContentEntityTypes.end(), info.EntityType) ==
        _unlockContentEntityTypes.end())
        return;
    if (auto* shown = _content.Get())
        shown->sceneObject().SetActive(true);
}

} // namespace UI::Metagame::Windows::MainWindow::View
