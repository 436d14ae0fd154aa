/*
 * Names the kinds of daily gift, stored as 32-bit integers.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame::Windows {

enum class DailyGiftType : std::int32_t {
    Price = 0,
};

HALVO_ENUM(DailyGiftType, Price)

} // namespace UI::Metagame::Windows
