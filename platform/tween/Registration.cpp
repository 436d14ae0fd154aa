#include "platform/tween/Registration.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/tween/TweenAnimation.h"

namespace Engine::Tween {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<TweenAnimation>("TweenAnimation");
}

} // namespace Engine::Tween
