#pragma once

#include "data/views/BaseRefreshInfo.h"
#include "data/models/EntityType.h"

namespace UI::Metagame::View {

// Asks a currency dropdown to show the currency of this entity type.
class SwitchCurrencyInfo : public ::Metagame::BaseRefreshInfo {
public:
    explicit SwitchCurrencyInfo(::Metagame::EntityType currencyEntityType)
        : CurrencyEntityType(currencyEntityType) {}

    ::Metagame::EntityType CurrencyEntityType;
};

} // namespace UI::Metagame::View
