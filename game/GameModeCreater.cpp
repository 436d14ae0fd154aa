/*
 * Turns a mission's hand-over record into the controller that runs its mode, through a table of
 * factory functions. An entry is found by position alone, so a factory must stand at the number of
 * its mission type. The constructor copies the compile-time table into the object and lookups read
 * that copy, so disposing one creater leaves the table and other creaters as they were. A lookup
 * that finds no factory gives a null pointer, which the caller has to check.
 */
#include "game/GameModeCreater.h"

#include "data/global/MissionProgressModel.h"
#include "game/modes/BigRacingEventModeController.h"
#include "game/modes/BogatyrTournamentModeController.h"
#include "game/modes/DefeatGuardModeController.h"
#include "game/modes/DestroyModeController.h"
#include "game/modes/EnemyKillModeController.h"
#include "game/modes/HorseOnThroneEventModeController.h"
#include "game/modes/KillMeleeEnemyModeController.h"
#include "game/modes/KillRangeEnemyModeController.h"
#include "game/modes/KillSuperAttackModeController.h"
#include "game/modes/LittleFancyKnyazModeControlle.h"
#include "game/modes/LookingForYouthModeController.h"
#include "game/modes/PupZemliEventController.h"
#include "game/modes/RacingModeController.h"
#include "game/modes/RaidModeController.h"
#include "game/modes/StealGoldGamumuModeController.h"
#include "game/modes/StorylineModeController.h"
#include "game/modes/UseHelperModeController.h"

#include <array>
#include <cstddef>

namespace Game::GameModes {
namespace {

// Gives the constructors of different controllers one common signature, so that their addresses
// fit in one array. The caller owns the result.
template <class Mode> std::unique_ptr<IGameModeController> Create(const CreateModeInfo& info) {
    return std::make_unique<Mode>(info);
}

// Indexed by the mission type's number; shared by every creater of the run.
constexpr std::array<GameModeCreater::ModeCreator, static_cast<std::size_t>(Metagame::MissionType::MissionTypeCount)>
    ModeCreators{
        &Create<StorylineModeController>,          // Story
        &Create<RaidModeController>,               // Raid
        &Create<BigRacingEventModeController>,     // BigRacingEvent
        &Create<HorseOnThroneEventModeController>, // HorseOnThroneEvent
        &Create<BogatyrTournamentModeController>,  // BogatyrTournament
        &Create<LookingForYouthModeController>,    // LookingForYouth
        &Create<RacingModeController>,             // Tournament_Mode_Racing
        &Create<DefeatGuardModeController>,        // Tournament_Mode_DefeatGuard
        &Create<EnemyKillModeController>,          // Tournament_Mode_KillEnemy
        &Create<DestroyModeController>,            // Tournament_Mode_Destroy
        &Create<KillSuperAttackModeController>,    // Tournament_Mode_KillSuperAttack
        &Create<KillMeleeEnemyModeController>,     // Tournament_Mode_KillMeleeEnemy
        &Create<KillRangeEnemyModeController>,     // Tournament_Mode_KillRangeEnemy
        &Create<UseHelperModeController>,          // Tournament_Mode_UseHelper
        &Create<StealGoldGamumuModeController>,    // StaelGoldGamumu
        &Create<LittleFancyKnyazModeControlle>,    // LittleFancyKnyaz
        &Create<PupZemliEventController>,          // PupZemli
    };

} // namespace

GameModeCreater::GameModeCreater()
    : _modeCreators(ModeCreators.begin(), ModeCreators.end()) {}

std::unique_ptr<IGameModeController> GameModeCreater::CreateMode(const CreateModeInfo* info) {
    if (!info || !info->MissionProgressModel)
        return nullptr;
    // Widened to a signed number before the range test, so a negative type is caught here instead
    // of turning into a huge index. With a table of 17 entries, 0 to 16 pass and 17 is refused;
    // after Dispose the size is 0 and no type passes.
    const auto type = static_cast<std::int64_t>(info->MissionProgressModel->MissionType);
    if (type < 0 || type >= static_cast<std::int64_t>(_modeCreators.size()))
        return nullptr;
    // An array element without an initializer is a null function pointer, so a type that is
    // counted but has no factory in the list ends as null here.
    const ModeCreator create = _modeCreators[static_cast<std::size_t>(type)];
    return create ? create(*info) : nullptr;
}

void GameModeCreater::Dispose() {
    _modeCreators.clear();
}

} // namespace Game::GameModes
