#pragma once

#include "data/tables/GameEventType.h"
#include "platform/ui/UIEvent.h"

namespace UI::Map {

// Carries the timed event whose views switch on or off.
class SwitchCurrencyEvent final : public Engine::UI::UIEvent<::Metagame::MetagameTablesData::Events::GameEventType> {};

} // namespace UI::Map
