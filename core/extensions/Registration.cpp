/*
 * Fills the component registry in one call: first the types of the physics, render and utility
 * libraries, then the two components of this library.
 */
#include "core/extensions/Registration.h"

#include "core/extensions/SpriteRendererToScreenSize.h"
#include "core/extensions/WorldOrthoCameraScale.h"
#include "core/utils/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/VectorJson.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"

namespace Halvo::Core::Extensions {

void RegisterTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Utils::RegisterTypes();
    // The name is a literal of its own, so renaming the class leaves it unchanged.
    Engine::ComponentRegistry::Register<WorldOrthoCameraScale>("WorldOrthoCameraScale");
    Engine::ComponentRegistry::Register<SpriteRendererToScreenSize>("SpriteRendererToScreenSize");
}

} // namespace Halvo::Core::Extensions
