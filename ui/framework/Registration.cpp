/*
 * Ties the string names found in scene and template files to the component classes of the UI
 * framework. The shared patterns and the engine's UI module are registered first, then the
 * framework's own injectors, activators and full-screen parts.
 */
#include "ui/framework/Registration.h"

#include "ui/framework/CanvasActivator.h"
#include "ui/framework/CanvasFixer.h"
#include "ui/framework/CanvasGroupActivator.h"
#include "ui/framework/FullScreenEventsInjector.h"
#include "ui/framework/FullScreenStack.h"
#include "ui/framework/FullScreenTrigger.h"
#include "ui/framework/FullScreenUI.h"
#include "ui/framework/LeftPanelVisibleEvent.h"
#include "ui/framework/RightPanelVisibleEvent.h"
#include "ui/framework/SceneObjectActivator.h"

#include "core/patterns/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Registration.h"

namespace UI {

// Each string stands apart from the C++ identifier beside it: renaming a class leaves existing
// files working only while its string stays the same.
void RegisterTypes() {
    Halvo::Game::Patterns::RegisterTypes();
    Engine::UI::RegisterTypes();
    // The injector is an empty class over the EventBusInjector template, which gives that
    // instantiation a plain type to register.
    Engine::ComponentRegistry::Register<LeftPanelVisibleEventInjector>("LeftPanelVisibleEventInjector");
    Engine::ComponentRegistry::Register<RightPanelVisibleEventInjector>("RightPanelVisibleEventInjector");
    Engine::ComponentRegistry::Register<FullScreenEventsInjector>("FullScreenEventsInjector");
    Engine::ComponentRegistry::Register<CanvasActivator>("CanvasActivator");
    Engine::ComponentRegistry::Register<CanvasGroupActivator>("CanvasGroupActivator");
    Engine::ComponentRegistry::Register<SceneObjectActivator>("SceneObjectActivator");
    Engine::ComponentRegistry::Register<FullScreenUI>("FullScreenUI");
    Engine::ComponentRegistry::Register<FullScreenTrigger>("FullScreenTrigger");
    Engine::ComponentRegistry::Register<FullScreenStack>("FullScreenStack");
    Engine::ComponentRegistry::Register<CanvasFixer>("CanvasFixer");
}

} // namespace UI
