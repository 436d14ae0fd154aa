#include "data/loading/LoadingRegistration.h"

#include "data/loading/AtlasLoader.h"
#include "data/loading/LoadingWindowVisibleAnimator.h"
#include "data/loading/PreLoadingWindow.h"

#include "platform/engine/ComponentRegistry.h"

namespace Data {

void RegisterLoadingTypes() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<PreLoadingWindow>("PreLoadingWindow");
    ComponentRegistry::Register<AtlasLoader>("AtlasLoader");
    ComponentRegistry::Register<LoadingWindowVisibleAnimator>("LoadingWindowVisibleAnimator");
}

} // namespace Data
