#pragma once

#include "game/presentation/culling/IBoundsStrategy.h"
#include "platform/engine/Component.h"

namespace FrustumCulling {

// Put on an object that chooses its own bounds: the culling configuration asks it before any strategy.
class FrustumCullingInstaller : public Engine::Component, public Strategy::IBoundsStrategy {};

} // namespace FrustumCulling
