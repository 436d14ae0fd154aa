/*
 * Enters two groups of tutorial components in the engine's component registry, each class under a
 * string equal to its own name. RegisterTypes() calls the state checkers' function first and the
 * step set-up's second, after the shared checkers are in. Neither function reports a result or
 * keeps anything itself. To add a component to a group, include its header and give it one
 * Register line in that group's function.
 */
#include "game/presentation/GUIController.h"
#include "game/presentation/StoryDialog.h"
#include "game/tutorial/AngerFullUnitChecker.h"
#include "game/tutorial/BlockButtonTimer.h"
#include "game/tutorial/CheckEnoughPowerForBattle.h"
#include "game/tutorial/CheckIdleStateLottery.h"
#include "game/tutorial/CheckPlayerLevelForBattle.h"
#include "game/tutorial/CheckWindowOpenedByType.h"
#include "game/tutorial/ContentUnlockedChecker.h"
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
#include "game/tutorial/PlayerCanAttackChecker.h"
#include "game/tutorial/PlayerHasSuperAttackChecker.h"
#include "game/tutorial/PlayerInBeamChecker.h"
#include "game/tutorial/PlayerMoveDownChecker.h"
#include "game/tutorial/PlayerOnWallChecker.h"
#include "game/tutorial/PushButtonRefreshChecker.h"
#include "game/tutorial/RegistrationGroups.h"
#include "game/tutorial/StartTakeRewardChecker.h"
#include "game/tutorial/StickChecker.h"
#include "game/tutorial/StoryDialogHasChoiceChecker.h"
#include "game/tutorial/StoryDialogMadeChoiceChecker.h"
#include "game/tutorial/StorylineMissionFinishedChecker.h"
#include "game/tutorial/StorylineMissionFinishedRefreshChecker.h"
#include "game/tutorial/TargetInit.h"
#include "game/tutorial/TimerFromPushButtonChecker.h"
#include "game/tutorial/TutorialInitMapPosition.h"
#include "game/tutorial/TutorialInitSteps.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Tutorial {

// The checkers of the battle's, the hero's and the player's state.
void RegisterStateCheckerTypes() {
    Engine::ComponentRegistry::Register<AngerFullUnitChecker>("AngerFullUnitChecker");
    Engine::ComponentRegistry::Register<DeadUnitChecker>("DeadUnitChecker");
    // Its Check() reads the reward object inherited from TakeRewardChecker, a base that gets no
    // line of its own in this function.
    Engine::ComponentRegistry::Register<StartTakeRewardChecker>("StartTakeRewardChecker");
    Engine::ComponentRegistry::Register<EndTakeRewardChecker>("EndTakeRewardChecker");
    // Extends RefreshTutorialChecker directly, because it follows an enemy as well as the hero and
    // so listens to two spawn points.
    Engine::ComponentRegistry::Register<PlayerCanAttackChecker>("PlayerCanAttackChecker");
    // This checker and the next three get their hero from PlayerStateChecker, which subscribes to
    // the hero's spawn point in Awake(). That base has no line here: it does not override Check(),
    // so by itself it would stay false and never fire.
    Engine::ComponentRegistry::Register<PlayerHasSuperAttackChecker>("PlayerHasSuperAttackChecker");
    Engine::ComponentRegistry::Register<PlayerInBeamChecker>("PlayerInBeamChecker");
    Engine::ComponentRegistry::Register<PlayerMoveDownChecker>("PlayerMoveDownChecker");
    // Of the four, only this one adds a field, `_moveType`, which defaults to Left. With Left, a
    // flipped hero sliding on a wall makes it true and an unflipped one does not.
    Engine::ComponentRegistry::Register<PlayerOnWallChecker>("PlayerOnWallChecker");
    // Needs no entry point for scene events, since its Init() attaches the pointer handlers to the
    // button's event trigger.
    Engine::ComponentRegistry::Register<PushButtonRefreshChecker>("PushButtonRefreshChecker");
    // Listens to the joystick only between OnEnable() and OnDisable(), unlike the hero checkers
    // above, which subscribe once in Awake().
    Engine::ComponentRegistry::Register<StickChecker>("StickChecker");
    // Also hooks up in OnEnable() and unhooks in OnDisable(), here with the story dialog.
    Engine::ComponentRegistry::Register<StoryDialogHasChoiceChecker>("StoryDialogHasChoiceChecker");
    Engine::ComponentRegistry::Register<StoryDialogMadeChoiceChecker>("StoryDialogMadeChoiceChecker");
    // A separate type from StorylineMissionFinishedChecker, which is entered at the end of this
    // function; the two names differ only in "Refresh".
    Engine::ComponentRegistry::Register<StorylineMissionFinishedRefreshChecker>(
        "StorylineMissionFinishedRefreshChecker");
    Engine::ComponentRegistry::Register<TimerFromPushButtonChecker>("TimerFromPushButtonChecker");
    // This class and CheckPlayerLevelForBattle also have an OpenWindow method, which
    // RegisterTypes() enters for scene events once both groups are done.
    Engine::ComponentRegistry::Register<CheckEnoughPowerForBattle>("CheckEnoughPowerForBattle");
    Engine::ComponentRegistry::Register<CheckPlayerLevelForBattle>("CheckPlayerLevelForBattle");
    Engine::ComponentRegistry::Register<CheckIdleStateLottery>("CheckIdleStateLottery");
    Engine::ComponentRegistry::Register<CheckWindowOpenedByType>("CheckWindowOpenedByType");
    Engine::ComponentRegistry::Register<ContentUnlockedChecker>("ContentUnlockedChecker");
    Engine::ComponentRegistry::Register<HasCurrencyChecker>("HasCurrencyChecker");
    Engine::ComponentRegistry::Register<HasDialogChecker>("HasDialogChecker");
    Engine::ComponentRegistry::Register<HasPlayerHelperChecker>("HasPlayerHelperChecker");
    // The checkers of the item operations belong to this group, while the helpers with similar
    // names are entered with the step set-up below.
    Engine::ComponentRegistry::Register<OperationItemChecker>("OperationItemChecker");
    Engine::ComponentRegistry::Register<OperationItemFakeChecker>("OperationItemFakeChecker");
    Engine::ComponentRegistry::Register<StorylineMissionFinishedChecker>("StorylineMissionFinishedChecker");
}

// The steps' set-up: timers, items, targets, the map's position and the helpers that apply items.
void RegisterStepInitTypes() {
    Engine::ComponentRegistry::Register<BlockButtonTimer>("BlockButtonTimer");
    Engine::ComponentRegistry::Register<ItemsInit>("ItemsInit");
    Engine::ComponentRegistry::Register<TargetInit>("TargetInit");
    Engine::ComponentRegistry::Register<TutorialInitMapPosition>("TutorialInitMapPosition");
    Engine::ComponentRegistry::Register<TutorialInitSteps>("TutorialInitSteps");
    // Covers the component only; RegisterTypes() adds OperationApply of this helper and of the
    // next one as entry points afterwards.
    Engine::ComponentRegistry::Register<OperationItemHelper>("OperationItemHelper");
    Engine::ComponentRegistry::Register<OperationItemFakeHelper>("OperationItemFakeHelper");
}

} // namespace Game::Tutorial
