#pragma once

#include "game/presentation/culling/IBounds.h"
#include "platform/engine/Component.h"

#include <memory>

namespace GameCamera::FrustumGlue {

// Put on a lit object: its culling box encloses every light source and every renderer in it and its children.
class LightCullingInstaller : public Engine::Component {
public:
    // One factory per light source, then one per renderer: none without any, the one alone, else one enclosing all.
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBoundsFactory();
};

} // namespace GameCamera::FrustumGlue
