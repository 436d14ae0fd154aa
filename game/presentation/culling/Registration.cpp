/*
 * Makes the culling types known to the engine's registries under string names. The libraries
 * register first, then the components go to ComponentRegistry and the configuration and bounds
 * strategy assets to Resources. Each class is paired with its name by hand.
 */
#include "game/presentation/culling/Registration.h"

#include "core/utils/Registration.h"
#include "game/presentation/culling/AdditionalRendererBounds.h"
#include "game/presentation/culling/BoundsStrategyCollider2D.h"
#include "game/presentation/culling/BoundsStrategyCullingObject.h"
#include "game/presentation/culling/BoundsStrategyDefault.h"
#include "game/presentation/culling/BoundsStrategyEnemy.h"
#include "game/presentation/culling/BoundsStrategyLight.h"
#include "game/presentation/culling/CameraCulling.h"
#include "game/presentation/culling/CullStrategyConfig.h"
#include "game/presentation/culling/FrustumCullingManager.h"
#include "game/presentation/culling/FrustumManagerSpawn.h"
#include "game/presentation/culling/LightCullingInstaller.h"
#include "game/presentation/lighting/Registration.h"
#include "game/shared/CameraCulledObject.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/skeleton/Registration.h"

namespace FrustumCulling {

void RegisterTypes() {
    // Nothing here guards against a second call, so these functions run again whenever this one
    // does and have to tolerate the repetition themselves.
    Halvo::Core::Utils::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Skeleton::RegisterTypes();
    HalvoLighting::RegisterTypes();

    // The string is separate from the C++ identifier and leaves out the namespace. Renaming or
    // moving the class does not change it, and whatever looks the type up by name depends on it
    // staying as it is.
    Engine::ComponentRegistry::Register<FrustumCullingManager>("FrustumCullingManager");
    Engine::ComponentRegistry::Register<GameCamera::FrustumGlue::FrustumManagerSpawn>("FrustumManagerSpawn");
    Engine::ComponentRegistry::Register<GameCamera::FrustumGlue::BoundsStrategy::AdditionalRendererBounds>(
        "AdditionalRendererBounds");
    Engine::ComponentRegistry::Register<GameCamera::FrustumGlue::LightCullingInstaller>("LightCullingInstaller");
    Engine::ComponentRegistry::Register<GameCamera::CameraCulling>("CameraCulling");
    Engine::ComponentRegistry::Register<GameCamera::CameraCulledObject>("CameraCulledObject");

    Engine::Resources::RegisterType<Strategy::CullStrategyConfig>("CullStrategyConfig");
    Engine::Resources::RegisterType<Strategy::BoundsStrategyDefault>("BoundsStrategyDefault");
    using namespace GameCamera::FrustumGlue::BoundsStrategy;
    // The using directive above takes effect only from its own line on. The four strategies here
    // can therefore be written short, while AdditionalRendererBounds, from the same namespace, is
    // spelled out earlier.
    Engine::Resources::RegisterType<BoundsStrategyCollider2D>("BoundsStrategyCollider2D");
    Engine::Resources::RegisterType<BoundsStrategyCullingObject>("BoundsStrategyCullingObject");
    Engine::Resources::RegisterType<BoundsStrategyEnemy>("BoundsStrategyEnemy");
    Engine::Resources::RegisterType<BoundsStrategyLight>("BoundsStrategyLight");
}

} // namespace FrustumCulling
