/*
 * Makes the types of this folder known to the engine by name. RegisterTypes first runs the
 * registration of the data, render and terrain libraries, then registers the post effects with
 * their settings switches, and last the decorations and authoring tools. Components go to the
 * component registry, while the one data asset goes to the resources.
 */
#include "game/presentation/effects/Registration.h"

#include "data/root/Registration.h"
#include "game/presentation/effects/BackgroundFxBuilder.h"
#include "game/presentation/effects/CameraFogOfWar.h"
#include "game/presentation/effects/CausticFxBuilder.h"
#include "game/presentation/effects/FishesFxBuilder.h"
#include "game/presentation/effects/FogOfWar.h"
#include "game/presentation/effects/GrassSpritesPackH.h"
#include "game/presentation/effects/HalvoBloom.h"
#include "game/presentation/effects/HalvoBloomConfig.h"
#include "game/presentation/effects/HalvoRuntimeBloom.h"
#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"
#include "game/presentation/effects/HalvoRuntimeTone.h"
#include "game/presentation/effects/PostFxBuilder.h"
#include "game/presentation/effects/SpritesRecolor.h"
#include "game/presentation/effects/TransformSync.h"
#include "game/presentation/effects/UVTextureMov_P.h"
#include "game/presentation/effects/VignetingSprite.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"
#include "platform/terrain/Registration.h"

namespace Game::Presentation::Effects {

namespace {

// The camera's post effects and the graphics settings that switch them and the scene's decorations.
void RegisterPostProcessTypes() {
    using namespace HalvoPostProcess;
    // The bloom's config is a data asset and not a component, hence the different registry.
    Engine::Resources::RegisterType<HalvoBloomConfig>("HalvoBloomConfig");
    // Only concrete components are listed; their bases, such as HalvoRuntimePostProcess and
    // SettingsFxBuilder, cannot be created on their own.
    Engine::ComponentRegistry::Register<HalvoBloom>("HalvoBloom");
    Engine::ComponentRegistry::Register<HalvoRuntimeBloom>("HalvoRuntimeBloom");
    Engine::ComponentRegistry::Register<HalvoRuntimeTone>("HalvoRuntimeTone");
    Engine::ComponentRegistry::Register<HalvoRuntimePostProcessBuilder>("HalvoRuntimePostProcessBuilder");
    // The registered names leave out the namespace, so two components with the same class name in
    // different namespaces would collide.
    Engine::ComponentRegistry::Register<Gfx::PostFxBuilder>("PostFxBuilder");
    Engine::ComponentRegistry::Register<Gfx::BackgroundFxBuilder>("BackgroundFxBuilder");
    Engine::ComponentRegistry::Register<Gfx::FishesFxBuilder>("FishesFxBuilder");
    Engine::ComponentRegistry::Register<Gfx::CausticFxBuilder>("CausticFxBuilder");
}

// Small per-frame decorations and the level-authoring tools.
void RegisterDecorationTypes() {
    Engine::ComponentRegistry::Register<Gfx::TransformSync>("TransformSync");
    Engine::ComponentRegistry::Register<CameraFogOfWar>("CameraFogOfWar");
    Engine::ComponentRegistry::Register<FogOfWar>("FogOfWar");
    Engine::ComponentRegistry::Register<UVTextureMov_P>("UVTextureMov_P");
    Engine::ComponentRegistry::Register<Halvo::Fx::Sprites::Sources::VignetingSprite>("VignetingSprite");
    Engine::ComponentRegistry::Register<Halvo::Fx::Sprites::Sources::GrassSpritesPackH>("GrassSpritesPackH");
    // SpriteRecolorTask and SpriteRecolorAction need no entry, since they are plain classes that
    // this component holds and runs.
    Engine::ComponentRegistry::Register<HalvoLighting::SpritesRecolor>("SpritesRecolor");
}

} // namespace

// Keeps no flag of its own: a repeated call goes through every registration again and relies on
// the registries to accept names they already hold.
void RegisterTypes() {
    Data::Root::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Terrain::RegisterTypes();
    RegisterPostProcessTypes();
    RegisterDecorationTypes();
}

} // namespace Game::Presentation::Effects
