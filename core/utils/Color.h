#pragma once

#include "platform/engine/Color.h"

namespace Halvo::Core {

using Engine::Color;

} // namespace Halvo::Core
