#pragma once

#include "platform/runtime/VoidType.h"

namespace Halvo::Core {

// The empty result value; its one value is VoidType{}.
using Runtime::VoidType;

} // namespace Halvo::Core
