/*
 * Ties component classes to the type names used in files; changing a string stops existing files
 * from matching.
 */
#include "platform/tween/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/tween/TweenPath.h"

namespace Engine::Tween {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
    Engine::ComponentRegistry::Register<TweenPath>("TweenPath");
}

} // namespace Engine::Tween
