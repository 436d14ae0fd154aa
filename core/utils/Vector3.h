#pragma once

#include "platform/engine/Vector.h"

namespace Halvo::Core {

using Engine::Vector3;

} // namespace Halvo::Core
