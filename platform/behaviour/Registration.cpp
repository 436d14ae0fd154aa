/*
 * Makes BehaviorTree known to the component registry under the name that files use.
 */
#include "platform/behaviour/Registration.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/engine/ComponentRegistration.h"

namespace Engine::Behaviour {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<BehaviorTree>("BehaviorTree");
}

} // namespace Engine::Behaviour
