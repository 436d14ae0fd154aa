#pragma once

#include "game/shared/ILevelObjectInfo.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Traps {

// Which side text a door's label shows.
enum class DoorInfoState : std::int32_t { Hide = 0, LeftText = 1, RightText = 2, Init = 3 };
HALVO_ENUM(DoorInfoState, Hide, LeftText, RightText, Init)

// A door as its HUD label reads it. Implemented by Game::Traps::DoorTrap.
class IDoorInfo : public ILevelObjectInfo {
public:
    virtual Engine::Vector3 GetPosition() = 0;
    virtual DoorInfoState GetState() = 0;
};

} // namespace Game::Traps
