#pragma once

#include "platform/runtime/Delegate.h"
#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Level {

enum class LevelFinishState : std::int32_t {
    Common = 0,
    Hide = 1,
};
HALVO_ENUM(LevelFinishState, Common, Hide)

// The level finish as the mission controller arms it at scene start: shown or hidden, and the win step it starts
// when the hero reaches it. Implemented by LevelFinish, found in the scene by this interface.
class ILevelFinish {
public:
    virtual ~ILevelFinish() = default;
    virtual void Init(LevelFinishState state, Runtime::Delegate<void()> openLevelFinishWindowAction) = 0;
};

} // namespace Game::Level
