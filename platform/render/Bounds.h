#pragma once

#include "platform/engine/Bounds.h"

namespace Engine::Render {

using Engine::Bounds;

} // namespace Engine::Render
