#pragma once

#include "platform/engine/Bounds.h"

namespace Render {

using Engine::Bounds;

} // namespace Render
