#pragma once

#include "data/views/BattleMissionInfo.h"
#include "platform/ui/UIEvent.h"

#include <memory>

namespace UI::Map {

// Raised with a mission to open the battle window for it.
class OpenBattleWindow final : public Engine::UI::UIEvent<std::shared_ptr<::Metagame::BattleMissionInfo>> {};

} // namespace UI::Map
