#include "platform/behaviour/Registration.h"

#include "platform/behaviour/BehaviorTree.h"
#include "platform/engine/ComponentRegistry.h"

namespace Behaviour {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<BehaviorTree>("BehaviorTree");
}

} // namespace Behaviour
