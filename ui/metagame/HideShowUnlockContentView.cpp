#include "ui/metagame/HideShowUnlockContentView.h"

#include "data/views/UnlockContentInfo.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

void HideShowUnlockContentView::Start() {
    if (auto* content = _content.Get())
        content->sceneObject().SetActive(false);
    Register(OperationType::Register);
}

void HideShowUnlockContentView::OnDestroy() {
    Register(OperationType::Unregister);
}

void HideShowUnlockContentView::Register(OperationType operationType) {
    for (const auto entityType : _unlockContentEntityTypes)
        _registrRefreshEvent.Invoke(operationType, entityType,
                                    EntityRefresher::Bind(this, &HideShowUnlockContentView::UnlockRefreshEntry));
}

void HideShowUnlockContentView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* content = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!content || !content->Unlock)
        return;
    if (std::find(_unlockContentEntityTypes.begin(), _unlockContentEntityTypes.end(), content->EntityType) ==
        _unlockContentEntityTypes.end())
        return;
    if (auto* shown = _content.Get())
        shown->sceneObject().SetActive(true);
}

} // namespace UI::Metagame::Windows::MainWindow::View
