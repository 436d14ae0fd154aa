#include "game/utilites/Registration.h"

#include "game/utilites/EventSchedule.h"
#include "game/utilites/GameLogger.h"
#include "game/utilites/HUDSwitcher.h"
#include "game/utilites/ObjectSwitcher.h"
#include "game/utilites/TestCompression.h"
#include "game/utilites/TriggerActivator.h"
#include "game/utilites/ZOrder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Resources.h"

namespace Game::Utilites {

void RegisterTypes() {
    Engine::ComponentRegistry::Register<EventSchedule>("EventSchedule");
    Engine::ComponentRegistry::Register<TriggerActivator>("TriggerActivator");
    Engine::ComponentRegistry::Register<HUDSwitcher>("HUDSwitcher");
    Engine::ComponentRegistry::Register<ObjectSwitcher>("ObjectSwitcher");
    Engine::ComponentRegistry::Register<TestCompression>("TestCompression");
    Engine::ComponentRegistry::Register<ZOrder>("ZOrder");
    Engine::Resources::RegisterType<GameLogger>("GameLogger");
}

} // namespace Game::Utilites
