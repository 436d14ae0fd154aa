/*
 * Fills the engine's registries with what the tutorial needs, in one pass from the bottom up. The
 * types of the libraries it builds on go in first, then the tutorial's asset type and its shared
 * components, then the two groups that are compiled separately. Last come the methods that scene
 * events may call by name. A new component needs a Register line here or in one of the groups, and
 * a method called from scene events needs a PersistentMethods line as well.
 */
#include "game/tutorial/Registration.h"

#include "game/level/Registration.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/Registration.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/CheckEnoughPowerForBattle.h"
#include "game/tutorial/CheckNeedShowTutorial.h"
#include "game/tutorial/CheckPlayerLevelForBattle.h"
#include "game/tutorial/CooldownImageCountChecker.h"
#include "game/tutorial/OperationItemFakeHelper.h"
#include "game/tutorial/OperationItemHelper.h"
#include "game/tutorial/OrderChecker.h"
#include "game/tutorial/OutsideActionChecker.h"
#include "game/tutorial/PushButtonAndJoystickChecker.h"
#include "game/tutorial/PushButtonChecker.h"
#include "game/tutorial/PushEventTriggerChecker.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/RegistrationGroups.h"
#include "game/tutorial/SimpleTutorialChecker.h"
#include "game/tutorial/StartChecker.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialModel.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStepFinishedChecker.h"
#include "game/tutorial/TutorialStepInit.h"
#include "game/tutorial/TutorialStepView.h"
#include "game/tutorial/TutorialTrigger.h"
#include "game/tutorial/TutorialTriggerChecker.h"
#include "game/tutorial/TutorialTriggerRefreshChecker.h"
#include "game/tutorial/TutorialView.h"
#include "game/tutorial/UIMaskEffect.h"
#include "game/tutorial/UnionChecker.h"
#include "game/tutorial/WindowOpenedChecker.h"
#include "game/units/enemies/Registration.h"
#include "platform/engine/AssetRegistration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/ui/PersistentCall.h"

namespace Game::Tutorial {

void RegisterTypes() {
    ::Game::Presentation::RegisterTypes();
    ::Game::Units::Enemies::RegisterTypes();
    ::Game::Level::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    // TutorialModel is an asset, so it goes to the resource registry and not to the component
    // registry used below.
    Engine::Resources::RegisterType<TutorialModel>("TutorialModel");
    // The string is written out apart from the type, so renaming a class in code does not change
    // the name it is registered under.
    Engine::ComponentRegistry::Register<TutorialChecker>("TutorialChecker");
    Engine::ComponentRegistry::Register<TutorialStepInit>("TutorialStepInit");
    Engine::ComponentRegistry::Register<TutorialTrigger>("TutorialTrigger");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    // The registered name carries no namespace: this view and the next live in UI::Tutorial, yet
    // are entered under their bare class names.
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialStepView>("TutorialStepView");
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialView>("TutorialView");
    Engine::ComponentRegistry::Register<Tessalind::Tutorials::Finger::UIMaskEffect>("UIMaskEffect");
    // A base class that can be registered by itself, but its own Check() returns false, so a plain
    // instance keeps evaluating and never fires. The derived checkers supply the condition.
    Engine::ComponentRegistry::Register<RefreshTutorialChecker>("RefreshTutorialChecker");
    // Here too the base condition is false: a plain instance runs Init() and Check() once at its
    // start and does not fire.
    Engine::ComponentRegistry::Register<SimpleTutorialChecker>("SimpleTutorialChecker");
    Engine::ComponentRegistry::Register<StartChecker>("StartChecker");
    Engine::ComponentRegistry::Register<OutsideActionChecker>("OutsideActionChecker");
    Engine::ComponentRegistry::Register<PushButtonChecker>("PushButtonChecker");
    Engine::ComponentRegistry::Register<PushEventTriggerChecker>("PushEventTriggerChecker");
    // Only the component is entered here; its Finish() is made callable from scene events further
    // down.
    Engine::ComponentRegistry::Register<PushButtonAndJoystickChecker>("PushButtonAndJoystickChecker");
    Engine::ComponentRegistry::Register<CooldownImageCountChecker>("CooldownImageCountChecker");
    Engine::ComponentRegistry::Register<TutorialTriggerChecker>("TutorialTriggerChecker");
    Engine::ComponentRegistry::Register<OrderChecker>("OrderChecker");
    Engine::ComponentRegistry::Register<UnionChecker>("UnionChecker");
    Engine::ComponentRegistry::Register<TutorialTriggerRefreshChecker>("TutorialTriggerRefreshChecker");
    Engine::ComponentRegistry::Register<TutorialStepFinishedChecker>("TutorialStepFinishedChecker");
    Engine::ComponentRegistry::Register<WindowOpenedChecker>("WindowOpenedChecker");
    Engine::ComponentRegistry::Register<Game::Tutorial::CheckNeedShowTutorial>("CheckNeedShowTutorial");
    // The two groups are entered before the entry points below, some of which belong to their
    // classes, such as CheckEnoughPowerForBattle and OperationItemHelper.
    RegisterStateCheckerTypes();
    RegisterStepInitTypes();

    // Entry points for scene events.
    using Engine::UI::PersistentMethods;
    PersistentMethods::Register("OutsideAction", &OutsideActionChecker::OutsideAction);
    // Four classes share the name "Finish"; the class in the member pointer tells the entries
    // apart, so each class needs its own line. Finish() here and in PushEventTriggerChecker tests
    // enabled() first, so an event that reaches a disabled checker has no effect.
    PersistentMethods::Register("Finish", &PushButtonChecker::Finish);
    PersistentMethods::Register("Finish", &PushEventTriggerChecker::Finish);
    // A scene event gets no shortcut here: this Finish() still requires the stick to have been
    // pushed past its threshold.
    PersistentMethods::Register("Finish", &PushButtonAndJoystickChecker::Finish);
    PersistentMethods::Register("Finish", &CooldownImageCountChecker::Finish);
    // OpenWindow and OperationApply follow the same pattern, with one name registered for two
    // classes each.
    PersistentMethods::Register("OpenWindow", &CheckEnoughPowerForBattle::OpenWindow);
    PersistentMethods::Register("OpenWindow", &CheckPlayerLevelForBattle::OpenWindow);
    PersistentMethods::Register("OperationApply", &OperationItemHelper::OperationApply);
    PersistentMethods::Register("OperationApply", &OperationItemFakeHelper::OperationApply);
}

} // namespace Game::Tutorial
