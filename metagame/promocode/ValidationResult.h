/*
 * Gives the outcomes of a code check fixed numbers and registers their names.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::PromoCode {

enum class ValidationResult : std::int32_t { Passed = 0, FailedByWrongCode = 1, FailedByRepetition = 2 };
HALVO_ENUM(ValidationResult, Passed, FailedByWrongCode, FailedByRepetition)

} // namespace Metagame::PromoCode
