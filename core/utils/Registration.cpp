/*
 * Binds the DestroyListener component type to the name "DestroyListener" in the engine's component
 * registry.
 */
#include "core/utils/Registration.h"

#include "core/utils/DestroyListener.h"
#include "platform/engine/ComponentRegistration.h"

namespace Halvo::Core::Utils {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<CoreUtils::DestroyListener>("DestroyListener");
}

} // namespace Halvo::Core::Utils
