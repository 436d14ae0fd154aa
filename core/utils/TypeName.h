#pragma once

#include "platform/runtime/TypeName.h"

namespace Halvo::Core {

using Runtime::TypeName;

} // namespace Halvo::Core
