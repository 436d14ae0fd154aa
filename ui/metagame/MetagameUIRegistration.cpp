/*
 * Ties three component classes to fixed strings in the engine's component registry; a class can be
 * renamed freely, but changing its string breaks the files that use it.
 */
#include "ui/metagame/MetagameUIRegistration.h"

#include "ui/metagame/BaseWindow.h"
#include "ui/metagame/MetaGameUIController.h"
#include "ui/metagame/UnlockContentWindow.h"

#include "platform/engine/ComponentRegistry.h"

namespace UI::Metagame {

void RegisterMetagameUITypes() {
    Engine::ComponentRegistry::Register<Windows::MainWindow::BaseWindow>("BaseWindow");
    Engine::ComponentRegistry::Register<Windows::MainWindow::UnlockContentWindow>("UnlockContentWindow");
    Engine::ComponentRegistry::Register<MetaGameUIController>("MetaGameUIController");
}

} // namespace UI::Metagame
