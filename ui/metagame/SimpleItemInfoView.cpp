/*
 * Registers a counter text for one entity type and writes each refreshed value into it as a plain
 * number.
 */
#include "ui/metagame/SimpleItemInfoView.h"

#include "platform/engine/Transform.h"

#include <string>

namespace UI::Metagame::View {

void SimpleItemInfoView::Start() {
    // The search begins at the parent's object; with no parent or no provider the view stays
    // unregistered.
    auto* parent = transform().parent();
    if (auto* provider = parent ? parent->sceneObject().GetComponentInParent<IEntityRefreshProvider>() : nullptr)
        _refreshSubscription = provider->RegisterEntityRefresherScoped(
            _entityType, MakeEntityRefresher(_entityType, this, &SimpleItemInfoView::Refresh));
}

void SimpleItemInfoView::OnDestroy() {
    _refreshSubscription.Reset();
}

void SimpleItemInfoView::Refresh(const RefreshItemInfo& item) {
    if (auto* text = _countText.Get())
        text->SetText(std::to_string(item.Value));
}

} // namespace UI::Metagame::View
