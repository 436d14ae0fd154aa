/*
 * Lights one image from the last known states of four chest slots and an unlock flag. Start
 * subscribes one forwarder per slot and the unlock callback; the forwarders meet in Refresh, which
 * keeps one state per slot, and both paths end in RefreshIndicator. The flag starts false, so slot
 * records alone cannot light the image before an unlock record does its part.
 */
#include "ui/metagame/NewsIndicatorChestView.h"

#include <algorithm>

namespace UI::Metagame::Windows::MainWindow::View {

using ::Metagame::EntityType;
using ::Metagame::MetagameTablesData::Chests::StateChest;

void NewsIndicatorChestView::Start() {
    using Self = NewsIndicatorChestView;
    // The callback type is left generic because the slot callbacks take a chest record and
    // UnlockRefresh takes an unlock record.
    const auto subscribe = [this](EntityType entityType, auto refresh) {
        _refreshSubscriptions.push_back(_registrRefreshEvent.RegisterEntityRefresher(entityType, this, refresh));
    };
    subscribe(EntityType::ChestSlot_1, &Self::RefreshSlot1);
    subscribe(EntityType::ChestSlot_2, &Self::RefreshSlot2);
    subscribe(EntityType::ChestSlot_3, &Self::RefreshSlot3);
    subscribe(EntityType::ChestSlot_4, &Self::RefreshSlot4);
    subscribe(_unlockContentRefresh, &Self::UnlockRefresh);
}

void NewsIndicatorChestView::OnDestroy() {
    _refreshSubscriptions.clear();
}

// The callback gets no entity type, so each slot has its own forwarder to name it.
void NewsIndicatorChestView::RefreshSlot1(const ::Metagame::Chests::ChestSlotInfo& info) {
    Refresh(EntityType::ChestSlot_1, info);
}
void NewsIndicatorChestView::RefreshSlot2(const ::Metagame::Chests::ChestSlotInfo& info) {
    Refresh(EntityType::ChestSlot_2, info);
}
void NewsIndicatorChestView::RefreshSlot3(const ::Metagame::Chests::ChestSlotInfo& info) {
    Refresh(EntityType::ChestSlot_3, info);
}
void NewsIndicatorChestView::RefreshSlot4(const ::Metagame::Chests::ChestSlotInfo& info) {
    Refresh(EntityType::ChestSlot_4, info);
}

void NewsIndicatorChestView::Refresh(EntityType entityType, const ::Metagame::Chests::ChestSlotInfo& slot) {
    // A slot that has not reported yet has no entry and counts for no state.
    auto found = std::find_if(_chestStates.begin(), _chestStates.end(),
                              [&](const ChestStateInfo& state) { return state.EntityType == entityType; });
    if (found != _chestStates.end())
        found->StateChest = slot.State;
    else
        _chestStates.emplace_back(entityType, slot.State);
    RefreshIndicator();
}

void NewsIndicatorChestView::UnlockRefresh(const ::Metagame::UnlockContentInfo& info) {
    unlock = info.Unlock;
    RefreshIndicator();
}

void NewsIndicatorChestView::RefreshIndicator() {
    const auto any = [this](StateChest state) {
        return std::any_of(_chestStates.begin(), _chestStates.end(),
                           [state](const ChestStateInfo& info) { return info.StateChest == state; });
    };
    // One slot at ReadyUnlock and another at Unlocking give off; once the second becomes ReadyOpen
    // the badge turns on.
    const bool shown =
        unlock && (any(StateChest::ReadyOpen) || (any(StateChest::ReadyUnlock) && !any(StateChest::Unlocking)));
    if (auto* image = _newIndicator.Get())
        image->SetEnabled(shown);
}

} // namespace UI::Metagame::Windows::MainWindow::View
