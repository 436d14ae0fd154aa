#pragma once

#include "platform/engine/Bounds.h"

namespace Engine::Physics2D {

using Engine::Bounds;

} // namespace Engine::Physics2D
