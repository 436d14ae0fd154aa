#pragma once

#include "platform/engine/Vector.h"

namespace Halvo::Core {

using Engine::Vector2;

} // namespace Halvo::Core
