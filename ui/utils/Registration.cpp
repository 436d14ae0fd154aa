/*
 * Enters the shared UI components into the engine's component registry, each under a fixed text
 * name, after the metagame UI has registered its own types. The includes at the top supply the
 * full class definitions that the Register template is instantiated with.
 */
#include "ui/utils/Registration.h"

#include "ui/utils/AnimationActivatorWithEvent.h"
#include "ui/utils/AnimatorEventActivator.h"
#include "ui/utils/CheckBox.h"
#include "ui/utils/ClickButton.h"
#include "ui/utils/CooldownImageCountView.h"
#include "ui/utils/CooldownImageView.h"
#include "ui/utils/ElementsConfiguratorGroup.h"
#include "ui/utils/FastSlotsScrollView.h"
#include "ui/utils/PinpongScreenAnimation.h"
#include "ui/utils/PositionCopier.h"
#include "ui/utils/ScrollRectMultiTouch.h"
#include "ui/utils/SwitchScreenAnimation.h"
#include "ui/utils/WidgetScaler.h"
#include "ui/utils/WidgetSizer.h"

#include "platform/engine/ComponentRegistration.h"
#include "ui/metagame/Registration.h"

namespace UI::Utils {

void RegisterTypes() {
    // Brings in the window bases, so a caller of this function need not register them separately.
    UI::Metagame::RegisterTypes();
    // The text is the name scene and template files use for the component. It is separate from the
    // class name, so renaming a class must leave the text alone or existing files no longer match.
    // The names carry no namespace, so a new one must not repeat a name registered elsewhere. A
    // new component needs its include and a line here.
    Engine::ComponentRegistry::Register<::UI::Utils::AnimationActivatorWithEvent>("AnimationActivatorWithEvent");
    Engine::ComponentRegistry::Register<::UI::Utils::AnimatorEventActivator>("AnimatorEventActivator");
    Engine::ComponentRegistry::Register<::UI::Utils::CheckBox>("CheckBox");
    Engine::ComponentRegistry::Register<::UI::Utils::ClickButton>("ClickButton");
    Engine::ComponentRegistry::Register<::UI::Utils::CooldownImageCountView>("CooldownImageCountView");
    Engine::ComponentRegistry::Register<::UI::Utils::CooldownImageView>("CooldownImageView");
    Engine::ComponentRegistry::Register<::UI::Utils::ElementsConfiguratorGroup>("ElementsConfiguratorGroup");
    Engine::ComponentRegistry::Register<::UI::Utils::FastSlotsScrollView>("FastSlotsScrollView");
    Engine::ComponentRegistry::Register<::UI::Utils::PinpongScreenAnimation>("PinpongScreenAnimation");
    Engine::ComponentRegistry::Register<::UI::Utils::PositionCopier>("PositionCopier");
    Engine::ComponentRegistry::Register<::UI::Utils::ScrollRectMultiTouch>("ScrollRectMultiTouch");
    Engine::ComponentRegistry::Register<::UI::Utils::SwitchScreenAnimation>("SwitchScreenAnimation");
    Engine::ComponentRegistry::Register<::UI::Utils::WidgetScaler>("WidgetScaler");
    Engine::ComponentRegistry::Register<::UI::Utils::WidgetSizer>("WidgetSizer");
}

} // namespace UI::Utils
