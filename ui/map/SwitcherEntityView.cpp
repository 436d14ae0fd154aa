#include "ui/map/SwitcherEntityView.h"

#include "data/views/SwitchRefreshInfo.h"

namespace UI::Map {

using ::Metagame::MetagameTablesData::Events::GameEventType;
using UI::Metagame::EntityRefresher;
using UI::Metagame::OperationType;

void SwitcherEntityView::Start() {
    _registrRefreshEvent.Invoke(OperationType::Register, _entityType,
                                EntityRefresher::Bind(this, &SwitcherEntityView::Switch));
    for (int type = static_cast<int>(GameEventType::BigRacing); type <= static_cast<int>(GameEventType::PupZemli);
         ++type)
        _disableEvent.Invoke(static_cast<GameEventType>(type));
}

void SwitcherEntityView::OnDestroy() {
    _registrRefreshEvent.Invoke(OperationType::Unregister, _entityType,
                                EntityRefresher::Bind(this, &SwitcherEntityView::Switch));
}

void SwitcherEntityView::Switch(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* record = dynamic_cast<const ::Metagame::SwitchRefreshInfo*>(info.get());
    if (!record)
        return;
    (record->HasEvent ? _enableEvent : _disableEvent).Invoke(record->GameEventType);
}

} // namespace UI::Map
