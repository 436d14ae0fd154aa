#pragma once

#include "platform/engine/Bounds.h"

namespace Physics2D {

using Engine::Bounds;

} // namespace Physics2D
