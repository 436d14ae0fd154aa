/*
 * Ties the type names written in scene and template files to the C++ types behind them, so that
 * loading such a file can create them.
 */
#include "data/loading/LoadingRegistration.h"

#include "data/loading/AtlasLoader.h"
#include "data/loading/IntroView.h"
#include "data/loading/LoadingWindow.h"
#include "data/loading/LoadingWindowVisibleAnimator.h"
#include "data/loading/PreLoadingWindow.h"

#include "data/global/StartSceneConfig.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Data {

void RegisterLoadingTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<IntroView>("IntroView");
    ComponentRegistry::Register<PreLoadingWindow>("PreLoadingWindow");
    ComponentRegistry::Register<LoadingWindow>("LoadingWindow");
    ComponentRegistry::Register<AtlasLoader>("AtlasLoader");
    ComponentRegistry::Register<LoadingWindowVisibleAnimator>("LoadingWindowVisibleAnimator");
    // StartSceneConfig is an asset that components refer to, not a component, so it goes to the
    // resource types.
    Engine::Resources::RegisterType<StartSceneConfig>("StartSceneConfig");
}

} // namespace Data
