/*
 * Binds C++ types to the names by which content refers to them. The platform's physics, render and
 * UI types go in first, then this library's components, the two methods level events may call, and
 * the logger asset. One call also covers the types of the sibling utilities namespace.
 */
#include "game/utilites/Registration.h"

#include "game/sources/utilites/Registration.h"
#include "game/utilites/BaseOrderInstaller.h"
#include "game/utilites/CameraBorder.h"
#include "game/utilites/CameraShake.h"
#include "game/utilites/EventSchedule.h"
#include "game/utilites/GameLogger.h"
#include "game/utilites/HUDSwitcher.h"
#include "game/utilites/ObjectSwitcher.h"
#include "game/utilites/Spring.h"
#include "game/utilites/SpringSetter.h"
#include "game/utilites/SpringSwitcher.h"
#include "game/utilites/TestCompression.h"
#include "game/utilites/TriggerActivator.h"
#include "game/utilites/ZOrder.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/ui/PersistentCall.h"
#include "platform/ui/Registration.h"

namespace Game::Utilites {

void RegisterTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::UI::RegisterTypes();
    // The string is the key, not the C++ class name: renaming a class leaves content intact as
    // long as its string stays the same.
    Engine::ComponentRegistry::Register<EventSchedule>("EventSchedule");
    Engine::ComponentRegistry::Register<TriggerActivator>("TriggerActivator");
    Engine::ComponentRegistry::Register<HUDSwitcher>("HUDSwitcher");
    Engine::ComponentRegistry::Register<ObjectSwitcher>("ObjectSwitcher");
    Engine::ComponentRegistry::Register<TestCompression>("TestCompression");
    Engine::ComponentRegistry::Register<ZOrder>("ZOrder");
    Engine::ComponentRegistry::Register<Spring>("Spring");
    Engine::ComponentRegistry::Register<CameraBorder>("CameraBorder");
    Engine::ComponentRegistry::Register<CameraShake>("CameraShake");
    Engine::ComponentRegistry::Register<SpringSetter>("SpringSetter");
    Engine::ComponentRegistry::Register<SpringSwitcher>("SpringSwitcher");
    // These keys carry no class name; the member pointer ties each one to SpringSetter.
    Engine::UI::PersistentMethods::Register("Apply", &SpringSetter::Apply);
    Engine::UI::PersistentMethods::Register("Reset", &SpringSetter::Reset);
    // GameLogger is a data asset, not a component, hence the registration with Resources.
    Engine::Resources::RegisterType<GameLogger>("GameLogger");
    // The full qualification matters: a bare RegisterTypes() here would call this very function
    // again.
    Assets::Sources::Game::Utilites::RegisterTypes();
    Engine::ComponentRegistry::Register<BaseOrderInstaller>("BaseOrderInstaller");
}

} // namespace Game::Utilites
