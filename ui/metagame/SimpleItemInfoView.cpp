#include "ui/metagame/SimpleItemInfoView.h"

#include "ui/metagame/RefreshItemInfo.h"

#include "platform/engine/Transform.h"

#include <string>

namespace UI::Metagame::View {

void SimpleItemInfoView::Start() {
    if (auto* parent = transform().parent())
        _entityRefreshProvider = parent->sceneObject().GetComponentInParent<IEntityRefreshProvider>();
    if (auto* provider = _entityRefreshProvider.Get())
        provider->RegisterEntityRefresher(OperationType::Register, _entityType, refresher());
}

void SimpleItemInfoView::OnDestroy() {
    if (auto* provider = _entityRefreshProvider.Get())
        provider->RegisterEntityRefresher(OperationType::Unregister, _entityType, refresher());
}

void SimpleItemInfoView::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* item = dynamic_cast<const RefreshItemInfo*>(info.get());
    if (!item)
        return;
    if (auto* text = _countText.Get())
        text->SetText(std::to_string(item->Value));
}

} // namespace UI::Metagame::View
