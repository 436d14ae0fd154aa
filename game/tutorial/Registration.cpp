#include "game/tutorial/Registration.h"

#include "game/level/Registration.h"
#include "game/presentation/GUIController.h"
#include "game/presentation/Registration.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/AngerFullUnitChecker.h"
#include "game/tutorial/BlockButtonTimer.h"
#include "game/tutorial/CheckEnoughPowerForBattle.h"
#include "game/tutorial/CheckIdleStateLottery.h"
#include "game/tutorial/CheckNeedShowTutorial.h"
#include "game/tutorial/CheckPlayerLevelForBattle.h"
#include "game/tutorial/CheckWindowOpenedByType.h"
#include "game/tutorial/ContentUnlockedChecker.h"
#include "game/tutorial/CooldownImageCountChecker.h"
#include "game/tutorial/DeadUnitChecker.h"
#include "game/tutorial/EndTakeRewardChecker.h"
#include "game/tutorial/HasCurrencyChecker.h"
#include "game/tutorial/HasDialogChecker.h"
#include "game/tutorial/HasPlayerHelperChecker.h"
#include "game/tutorial/ItemsInit.h"
#include "game/tutorial/OperationItemChecker.h"
#include "game/tutorial/OperationItemFakeChecker.h"
#include "game/tutorial/OperationItemFakeHelper.h"
#include "game/tutorial/OperationItemHelper.h"
#include "game/tutorial/OrderChecker.h"
#include "game/tutorial/OutsideActionChecker.h"
#include "game/tutorial/PlayerCanAttackChecker.h"
#include "game/tutorial/PlayerHasSuperAttackChecker.h"
#include "game/tutorial/PlayerInBeamChecker.h"
#include "game/tutorial/PlayerMoveDownChecker.h"
#include "game/tutorial/PlayerOnWallChecker.h"
#include "game/tutorial/PushButtonAndJoystickChecker.h"
#include "game/tutorial/PushButtonChecker.h"
#include "game/tutorial/PushButtonRefreshChecker.h"
#include "game/tutorial/PushEventTriggerChecker.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/SimpleTutorialChecker.h"
#include "game/tutorial/StartChecker.h"
#include "game/tutorial/StartTakeRewardChecker.h"
#include "game/tutorial/StickChecker.h"
#include "game/tutorial/StoryDialogHasChoiceChecker.h"
#include "game/tutorial/StoryDialogMadeChoiceChecker.h"
#include "game/tutorial/StorylineMissionFinishedChecker.h"
#include "game/tutorial/StorylineMissionFinishedRefreshChecker.h"
#include "game/tutorial/TargetInit.h"
#include "game/tutorial/TimerFromPushButtonChecker.h"
#include "game/tutorial/TutorialChecker.h"
#include "game/tutorial/TutorialInitMapPosition.h"
#include "game/tutorial/TutorialInitSteps.h"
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
    Engine::Resources::RegisterType<TutorialModel>("TutorialModel");
    Engine::ComponentRegistry::Register<TutorialChecker>("TutorialChecker");
    Engine::ComponentRegistry::Register<TutorialStepInit>("TutorialStepInit");
    Engine::ComponentRegistry::Register<TutorialTrigger>("TutorialTrigger");
    Engine::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    Engine::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialStepView>("TutorialStepView");
    Engine::ComponentRegistry::Register<UI::Tutorial::TutorialView>("TutorialView");
    Engine::ComponentRegistry::Register<Tessalind::Tutorials::Finger::UIMaskEffect>("UIMaskEffect");
    Engine::ComponentRegistry::Register<RefreshTutorialChecker>("RefreshTutorialChecker");
    Engine::ComponentRegistry::Register<SimpleTutorialChecker>("SimpleTutorialChecker");
    Engine::ComponentRegistry::Register<StartChecker>("StartChecker");
    Engine::ComponentRegistry::Register<OutsideActionChecker>("OutsideActionChecker");
    Engine::ComponentRegistry::Register<PushButtonChecker>("PushButtonChecker");
    Engine::ComponentRegistry::Register<PushEventTriggerChecker>("PushEventTriggerChecker");
    Engine::ComponentRegistry::Register<PushButtonAndJoystickChecker>("PushButtonAndJoystickChecker");
    Engine::ComponentRegistry::Register<CooldownImageCountChecker>("CooldownImageCountChecker");
    Engine::ComponentRegistry::Register<TutorialTriggerChecker>("TutorialTriggerChecker");
    Engine::ComponentRegistry::Register<OrderChecker>("OrderChecker");
    Engine::ComponentRegistry::Register<UnionChecker>("UnionChecker");
    Engine::ComponentRegistry::Register<TutorialTriggerRefreshChecker>("TutorialTriggerRefreshChecker");
    Engine::ComponentRegistry::Register<TutorialStepFinishedChecker>("TutorialStepFinishedChecker");
    Engine::ComponentRegistry::Register<WindowOpenedChecker>("WindowOpenedChecker");
    Engine::ComponentRegistry::Register<Game::Tutorial::CheckNeedShowTutorial>("CheckNeedShowTutorial");
    Engine::ComponentRegistry::Register<AngerFullUnitChecker>("AngerFullUnitChecker");
    Engine::ComponentRegistry::Register<DeadUnitChecker>("DeadUnitChecker");
    Engine::ComponentRegistry::Register<StartTakeRewardChecker>("StartTakeRewardChecker");
    Engine::ComponentRegistry::Register<EndTakeRewardChecker>("EndTakeRewardChecker");
    Engine::ComponentRegistry::Register<PlayerCanAttackChecker>("PlayerCanAttackChecker");
    Engine::ComponentRegistry::Register<PlayerHasSuperAttackChecker>("PlayerHasSuperAttackChecker");
    Engine::ComponentRegistry::Register<PlayerInBeamChecker>("PlayerInBeamChecker");
    Engine::ComponentRegistry::Register<PlayerMoveDownChecker>("PlayerMoveDownChecker");
    Engine::ComponentRegistry::Register<PlayerOnWallChecker>("PlayerOnWallChecker");
    Engine::ComponentRegistry::Register<PushButtonRefreshChecker>("PushButtonRefreshChecker");
    Engine::ComponentRegistry::Register<StickChecker>("StickChecker");
    Engine::ComponentRegistry::Register<StoryDialogHasChoiceChecker>("StoryDialogHasChoiceChecker");
    Engine::ComponentRegistry::Register<StoryDialogMadeChoiceChecker>("StoryDialogMadeChoiceChecker");
    Engine::ComponentRegistry::Register<StorylineMissionFinishedRefreshChecker>(
        "StorylineMissionFinishedRefreshChecker");
    Engine::ComponentRegistry::Register<TimerFromPushButtonChecker>("TimerFromPushButtonChecker");
    Engine::ComponentRegistry::Register<CheckEnoughPowerForBattle>("CheckEnoughPowerForBattle");
    Engine::ComponentRegistry::Register<CheckPlayerLevelForBattle>("CheckPlayerLevelForBattle");
    Engine::ComponentRegistry::Register<CheckIdleStateLottery>("CheckIdleStateLottery");
    Engine::ComponentRegistry::Register<CheckWindowOpenedByType>("CheckWindowOpenedByType");
    Engine::ComponentRegistry::Register<ContentUnlockedChecker>("ContentUnlockedChecker");
    Engine::ComponentRegistry::Register<HasCurrencyChecker>("HasCurrencyChecker");
    Engine::ComponentRegistry::Register<HasDialogChecker>("HasDialogChecker");
    Engine::ComponentRegistry::Register<HasPlayerHelperChecker>("HasPlayerHelperChecker");
    Engine::ComponentRegistry::Register<OperationItemChecker>("OperationItemChecker");
    Engine::ComponentRegistry::Register<OperationItemFakeChecker>("OperationItemFakeChecker");
    Engine::ComponentRegistry::Register<StorylineMissionFinishedChecker>("StorylineMissionFinishedChecker");
    Engine::ComponentRegistry::Register<BlockButtonTimer>("BlockButtonTimer");
    Engine::ComponentRegistry::Register<ItemsInit>("ItemsInit");
    Engine::ComponentRegistry::Register<TargetInit>("TargetInit");
    Engine::ComponentRegistry::Register<TutorialInitMapPosition>("TutorialInitMapPosition");
    Engine::ComponentRegistry::Register<TutorialInitSteps>("TutorialInitSteps");
    Engine::ComponentRegistry::Register<OperationItemHelper>("OperationItemHelper");
    Engine::ComponentRegistry::Register<OperationItemFakeHelper>("OperationItemFakeHelper");

    // Entry points for scene events.
    using Engine::UI::PersistentMethods;
    PersistentMethods::Register("OutsideAction", &OutsideActionChecker::OutsideAction);
    PersistentMethods::Register("Finish", &PushButtonChecker::Finish);
    PersistentMethods::Register("Finish", &PushEventTriggerChecker::Finish);
    PersistentMethods::Register("Finish", &PushButtonAndJoystickChecker::Finish);
    PersistentMethods::Register("Finish", &CooldownImageCountChecker::Finish);
    PersistentMethods::Register("OpenWindow", &CheckEnoughPowerForBattle::OpenWindow);
    PersistentMethods::Register("OpenWindow", &CheckPlayerLevelForBattle::OpenWindow);
    PersistentMethods::Register("OperationApply", &OperationItemHelper::OperationApply);
    PersistentMethods::Register("OperationApply", &OperationItemFakeHelper::OperationApply);
}

} // namespace Game::Tutorial
