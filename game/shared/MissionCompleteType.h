#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Data {

// How a mission ended, as its analytics report it; the mission never sends DestroyApp.
enum class MissionCompleteType : std::int32_t { Success = 0, Fail = 1, Exit = 2, DestroyApp = 3 };
HALVO_ENUM(MissionCompleteType, Success, Fail, Exit, DestroyApp)

} // namespace Data
