#pragma once

#include "game/shared/SuperAttackInfo.h"
#include "platform/ui/UIEvent.h"

namespace Game {

// The hero's super-attack (or player-helper) state for the HUD; the mission controller holds one of each.
class RefreshSuperAttackInfoEvent final : public Engine::UI::UIEvent<Game::Player::SuperAttackInfo> {};

} // namespace Game
