/*
 * Ties the light map's concrete types to the names they are registered under, with the
 * configuration going to the resource registry and the components to the component registry. The
 * names are plain strings, so renaming a class does not change its registered name. The abstract
 * light base has no entry here, and a new kind of light needs a line of its own.
 */
#include "game/presentation/lighting/Registration.h"

#include "game/presentation/lighting/CausticRefractionsCamera.h"
#include "game/presentation/lighting/LightSourceCircle.h"
#include "game/presentation/lighting/LightSourceDisk.h"
#include "game/presentation/lighting/LightSourcePolygon.h"
#include "game/presentation/lighting/ScreenLightMapBuilder.h"
#include "game/presentation/lighting/ScreenLightMapBuilderEditor.h"
#include "game/presentation/lighting/ScreenLightMapBuilderRuntime.h"
#include "game/presentation/lighting/ScreenLightMapConfig.h"

#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/render/Registration.h"

namespace HalvoLighting {

void RegisterTypes() {
    Engine::Render::RegisterTypes();
    Engine::Resources::RegisterType<ScreenLightMapConfig>("ScreenLightMapConfig");
    // The registered name leaves out the `Core` namespace, so it must differ from the names of the
    // components outside it as well.
    Engine::ComponentRegistry::Register<Core::LightSourceCircle>("LightSourceCircle");
    Engine::ComponentRegistry::Register<Core::LightSourceDisk>("LightSourceDisk");
    Engine::ComponentRegistry::Register<Core::LightSourcePolygon>("LightSourcePolygon");
    Engine::ComponentRegistry::Register<ScreenLightMapBuilder>("ScreenLightMapBuilder");
    Engine::ComponentRegistry::Register<ScreenLightMapBuilderRuntime>("ScreenLightMapBuilderRuntime");
    Engine::ComponentRegistry::Register<ScreenLightMapBuilderEditor>("ScreenLightMapBuilderEditor");
    Engine::ComponentRegistry::Register<CausticRefractionsCamera>("CausticRefractionsCamera");
}

} // namespace HalvoLighting
