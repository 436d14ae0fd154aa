#pragma once

#include "ui/map/SwitchCurrencyEvent.h"
#include "ui/metagame/MetaGameUIEvents.h"

#include "data/views/BaseRefreshInfo.h"
#include "data/models/EntityType.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace UI::Map {

// Switches the views of the timed events on or off as their records arrive; every one starts switched off.
class SwitcherEntityView : public Engine::Component {
public:
    void Switch(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info);

    void SetEntityType(::Metagame::EntityType entityType) { _entityType = entityType; }
    UI::Metagame::RegisterRefreshEvent& registrRefreshEvent() { return _registrRefreshEvent; }
    SwitchCurrencyEvent& enableEvent() { return _enableEvent; }
    SwitchCurrencyEvent& disableEvent() { return _disableEvent; }

    HALVO_FIELDS(SwitcherEntityView, HALVO_FIELD(_entityType, "_entityType"))

protected:
    void Start() override;
    void OnDestroy() override;

private:
    ::Metagame::EntityType _entityType{};
    UI::Metagame::RegisterRefreshEvent _registrRefreshEvent;
    SwitchCurrencyEvent _enableEvent;
    SwitchCurrencyEvent _disableEvent;
};

} // namespace UI::Map
