#pragma once

#include "ui/map/SwitchCurrencyEvent.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/models/EntityType.h"
#include "data/views/SwitchRefreshInfo.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace UI::Map {

// Switches the views of the timed events on or off as their records arrive; every one starts switched off.
class SwitcherEntityView : public Engine::Component {
public:
    void Switch(const ::Metagame::SwitchRefreshInfo& info);

    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }
    UI::Metagame::RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }
    SwitchCurrencyEvent& enableEvent() { return _enableEvent; }
    SwitchCurrencyEvent& disableEvent() { return _disableEvent; }

    HALVO_FIELDS(SwitcherEntityView, HALVO_FIELD(_entityType, "_entityType"),
                 HALVO_FIELD(_registrRefreshEvent, "_registrRefreshEvent"), HALVO_FIELD(_enableEvent, "_enableEvent"),
                 HALVO_FIELD(_disableEvent, "_disableEvent"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::Metagame::EntityType _entityType{};
    UI::Metagame::RegisterRefreshEvent _registrRefreshEvent;
    SwitchCurrencyEvent _enableEvent;
    SwitchCurrencyEvent _disableEvent;
    // Through _registrRefreshEvent, which it refers to.
    Runtime::ScopedSubscription _switchSubscription;
};

} // namespace UI::Map
