#include "ui/metagame/NewsIndicatorChestView.h"

#include "data/views/ChestSlotInfo.h"
#include "data/views/UnlockContentInfo.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

using ::Metagame::EntityType;
using ::Metagame::MetagameTablesData::Chests::StateChest;

void NewsIndicatorChestView::Start() {
    Register(OperationType::Register);
}

void NewsIndicatorChestView::OnDestroy() {
    Register(OperationType::Unregister);
}

void NewsIndicatorChestView::Register(OperationType operationType) {
    using Self = NewsIndicatorChestView;
    _registrRefreshEvent.Invoke(operationType, EntityType::ChestSlot_1,
                                EntityRefresher::Bind(this, &Self::RefreshSlot1));
    _registrRefreshEvent.Invoke(operationType, EntityType::ChestSlot_2,
                                EntityRefresher::Bind(this, &Self::RefreshSlot2));
    _registrRefreshEvent.Invoke(operationType, EntityType::ChestSlot_3,
                                EntityRefresher::Bind(this, &Self::RefreshSlot3));
    _registrRefreshEvent.Invoke(operationType, EntityType::ChestSlot_4,
                                EntityRefresher::Bind(this, &Self::RefreshSlot4));
    _registrRefreshEvent.Invoke(operationType, _unlockContentRefresh,
                                EntityRefresher::Bind(this, &Self::UnlockRefreshEntry));
}

void NewsIndicatorChestView::RefreshSlot1(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    Refresh(EntityType::ChestSlot_1, info);
}
void NewsIndicatorChestView::RefreshSlot2(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    Refresh(EntityType::ChestSlot_2, info);
}
void NewsIndicatorChestView::RefreshSlot3(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    Refresh(EntityType::ChestSlot_3, info);
}
void NewsIndicatorChestView::RefreshSlot4(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    Refresh(EntityType::ChestSlot_4, info);
}

void NewsIndicatorChestView::Refresh(EntityType entityType, const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* slot = dynamic_cast<const ::Metagame::Chests::ChestSlotInfo*>(info.get());
    if (!slot)
        return;
    auto found = std::find_if(_chestStates.begin(), _chestStates.end(),
                              [&](const ChestStateInfo& state) { return state.EntityType == entityType; });
    if (found != _chestStates.end())
        found->StateChest = slot->State;
    else
        _chestStates.emplace_back(entityType, slot->State);
    RefreshIndicator();
}

void NewsIndicatorChestView::UnlockRefresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* content = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!content)
        return;
    unlock = content->Unlock;
    RefreshIndicator();
}

void NewsIndicatorChestView::RefreshIndicator() {
    const auto any = [this](StateChest state) {
        return std::any_of(_chestStates.begin(), _chestStates.end(),
                           [state](const ChestStateInfo& info) { return info.StateChest == state; });
    };
    const bool shown =
        unlock && (any(StateChest::ReadyOpen) || (any(StateChest::ReadyUnlock) && !any(StateChest::Unlocking)));
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
