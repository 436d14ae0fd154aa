#pragma once

#include "platform/runtime/DateTime.h"

#include <cstdint>

namespace Metagame {

// The later of a date-time field and a time saved in binary form; a later field is written into the saved form
// first. A saved value that decodes to no valid time counts as the zero date, so any real time replaces it.
Runtime::DateTime TakeNearDateTime(Runtime::DateTime dateTime, std::int64_t& saveTime);

} // namespace Metagame
