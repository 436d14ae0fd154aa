/*
 * Registers the types of the modules the dialogs draw on, then the dialogs' own components and
 * message asset.
 */
#include "ui/dialogs/Registration.h"

#include "platform/engine/AssetRegistration.h"
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/DialogText.h"
#include "ui/dialogs/DialogYesNoClose.h"
#include "ui/dialogs/Fader.h"
#include "ui/dialogs/MessageTextWindow.h"
#include "ui/dialogs/MessageWindow.h"

#include "ui/framework/Registration.h"

#include "core/adapters/Registration.h"
#include "data/startup/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/ui/Registration.h"

namespace UI::Dialogs {

void RegisterTypes() {
    Halvo::Core::Adapters::RegisterTypes();
    Engine::UI::RegisterTypes();
    Data::Startup::RegisterTypes();
    // The qualifier matters: a plain RegisterTypes() here would name this very function and
    // recurse.
    UI::RegisterTypes();
    using Engine::ComponentRegistry;
    // The strings are the names that scene and asset files use, so keep them when a class is
    // renamed, or existing files no longer match.
    ComponentRegistry::Register<DialogOkClose>("DialogOkClose");
    ComponentRegistry::Register<DialogYesNoClose>("DialogYesNoClose");
    ComponentRegistry::Register<MessageWindow>("MessageWindow");
    ComponentRegistry::Register<DialogText>("DialogText");
    ComponentRegistry::Register<MessageTextWindow>("MessageTextWindow");
    ComponentRegistry::Register<Fader>("Fader");
    // DialogMessage is a data asset and not a component, hence the other registry.
    Engine::Resources::RegisterType<DialogMessage>("DialogMessage");
}

} // namespace UI::Dialogs
