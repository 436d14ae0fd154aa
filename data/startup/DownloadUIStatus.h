/*
 * Gives the outcomes of a download fixed 32-bit values, None being zero.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Data {

enum class DownloadUIStatus : std::int32_t { None = 0, Ok = 1, Cancel = 2 };

HALVO_ENUM(DownloadUIStatus, None, Ok, Cancel)

} // namespace Data
