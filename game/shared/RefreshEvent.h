#pragma once

#include "game/shared/RewardType.h"
#include "platform/ui/UIEvent.h"

#include <cstdint>

namespace Game {

// A HUD counter's change: (reward type, running total, amount just added).
class RefreshEvent final : public Engine::UI::UIEvent<Game::Level::RewardType, std::int32_t, std::int32_t> {};

} // namespace Game
