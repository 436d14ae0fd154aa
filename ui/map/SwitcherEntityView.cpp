/*
 * Subscribes to switch records at start and turns each into an enable or disable event.
 */
#include "ui/map/SwitcherEntityView.h"

namespace UI::Map {

using ::Metagame::MetagameTablesData::Events::GameEventType;

void SwitcherEntityView::Start() {
    _switchSubscription = _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &SwitcherEntityView::Switch);
    // Walks the enum by number with both ends included, so a type numbered outside this range gets
    // no initial disable.
    for (int type = static_cast<int>(GameEventType::BigRacing); type <= static_cast<int>(GameEventType::PupZemli);
         ++type)
        _disableEvent.Invoke(static_cast<GameEventType>(type));
}

void SwitcherEntityView::OnDestroy() {
    _switchSubscription.Reset();
}

void SwitcherEntityView::Switch(const ::Metagame::SwitchRefreshInfo& info) {
    (info.HasEvent ? _enableEvent : _disableEvent).Invoke(info.GameEventType);
}

} // namespace UI::Map
