#include "ui/metagame/ChangerUnlockContentView.h"

#include "data/views/UnlockContentInfo.h"
#include "platform/engine/SceneObject.h"

namespace UI::Metagame::Windows::MainWindow::View {

void ChangerUnlockContentView::Start() {
    Register(OperationType::Register);
}

void ChangerUnlockContentView::OnDestroy() {
    Register(OperationType::Unregister);
}

void ChangerUnlockContentView::Register(OperationType operationType) {
    for (const auto entityType : _unlockContentRefreshs)
        _registrRefreshEvent.Invoke(operationType, entityType,
                                    EntityRefresher::Bind(this, &ChangerUnlockContentView::UnlockRefreshEntry));
}

void ChangerUnlockContentView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* content = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!content)
        return;
    if (auto* icon = _icon.Get())
        icon->sceneObject().SetActive(content->Unlock);
    if (auto* lock = _lock.Get())
        lock->sceneObject().SetActive(!content->Unlock);
}

} // namespace UI::Metagame::Windows::MainWindow::View
