#pragma once

#include "platform/runtime/DateTime.h"

#include <cstdint>

namespace Metagame {

// Keeps a saved timer from going backwards: a later dateTime replaces the saved packed time, and the result is
// the saved time afterwards, the later of the two. A saved value that holds no date counts as the zero date.
Runtime::DateTime TakeLaterDateTime(Runtime::DateTime dateTime, std::int64_t& saveTime);

} // namespace Metagame
