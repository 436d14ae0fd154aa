/*
 * Registers the store's components and data assets with the engine, each under a string equal to
 * its class name, once the UI framework's own types are in.
 */
#include "metagame/store/Registration.h"

#include "metagame/store/GameBustSlot.h"
#include "metagame/store/StoreWindowStandIn.h"
#include "metagame/store/SubscriptionAndroidConfig.h"
#include "metagame/store/SubscriptionAndroidState.h"
#include "metagame/store/SubscriptionIOSConfig.h"
#include "metagame/store/SubscriptionIOSState.h"
#include "metagame/store/SubscriptionSlot.h"
#include "metagame/store/SubscriptionWindow.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/Registration.h"

namespace Metagame::Store {

void RegisterTypes() {
    UI::Metagame::RegisterTypes();
    // The string is separate from the C++ type: renaming a class leaves its registered name as it
    // was unless the string is changed too.
    Engine::ComponentRegistry::Register<SubscriptionWindow>("SubscriptionWindow");
    Engine::ComponentRegistry::Register<SubscriptionSlot>("SubscriptionSlot");
    Engine::ComponentRegistry::Register<GameBustSlot>("GameBustSlot");
    Engine::ComponentRegistry::Register<SubscriptionAndroidState>("SubscriptionAndroidState");
    Engine::ComponentRegistry::Register<SubscriptionIOSState>("SubscriptionIOSState");
    Engine::ComponentRegistry::Register<StoreWindowStandIn>("StoreWindowStandIn");
    // SubscriptionAndroidConfig is a DataAsset, not a Component, so the configs go to Resources
    // instead of the component registry.
    Engine::Resources::RegisterType<SubscriptionAndroidConfig>("SubscriptionAndroidConfig");
    Engine::Resources::RegisterType<SubscriptionIOSConfig>("SubscriptionIOSConfig");
}

} // namespace Metagame::Store
