#pragma once

#include "data/GameEventType.h"
#include "platform/ui/UIEvent.h"

namespace UI::Map {

// Carries the timed event whose views switch on or off.
class SwitchCurrencyEvent final : public Engine::UI::UIEvent<::Metagame::MetagameTablesData::Events::GameEventType> {};

} // namespace UI::Map
