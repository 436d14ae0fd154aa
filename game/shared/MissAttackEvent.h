#pragma once

#include "game/units/ReasonChangeHP.h"
#include "platform/engine/Vector.h"
#include "platform/ui/UIEvent.h"

#include <string>

namespace Game {

// A miss or block text to show: where it starts, which way it flies, the text and why the hit changed.
struct MissAttackInfo {
    Engine::Vector3 StartPosition;
    Engine::Vector3 Direction;
    std::string Text;
    Game::Units::ReasonChangeHP Reason = Game::Units::ReasonChangeHP::Unknown;
};

// Raised for miss and block texts. UI events take at most three arguments, so the four travel as one record.
class MissAttackEvent final : public Engine::UI::UIEvent<MissAttackInfo> {};

} // namespace Game
