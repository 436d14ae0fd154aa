#pragma once

#include "platform/engine/Component.h"

namespace GameCamera {

// Marks an object for frustum culling: enemies and traps add it to themselves, so that the culling configuration
// can name this one type for all of them. It does nothing itself.
class CameraCulledObject final : public Engine::Component {};

} // namespace GameCamera
