/*
 * Rations super attacks through one counter shared by the spawned enemies: asking only reads it,
 * and registering a bunny attack advances it.
 */
#include "game/units/enemies/EnemySuperAttackTicketController.h"

#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/SpawnPoint.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Log.h"

#include <string>

namespace Game::Units::Enemies {

void EnemySuperAttackTicketController::Awake() {
    // Only the spawn points found at this moment are subscribed. The callback captures this, so
    // the subscriptions are kept in the component.
    for (SpawnPoint* point : Engine::Object::FindObjectsOfType<SpawnPoint>())
        _spawnSubscriptions.push_back(point->onSpawn.SubscribeScoped([this](Engine::SceneObject& spawned) {
            if (auto* enemy = spawned.GetComponent<EnemyController>())
                enemy->RegistorAttackTicketHelper(this);
        }));
}

bool EnemySuperAttackTicketController::CanUseSuperAttack(EnemyAttackType attackType) {
    return attackType == EnemyAttackType::BunnySuperAttack && _commonAttackCount % Rate() == 0;
}

void EnemySuperAttackTicketController::RegisterAttack(EnemyAttackType attackType) {
    // Super attacks count too: at rate 4, a super attack at count 0 makes it 1, and three more
    // bunny attacks reach 4, where the next is allowed.
    if (attackType == EnemyAttackType::BunnyCommonAttack || attackType == EnemyAttackType::BunnySuperAttack)
        ++_commonAttackCount;
}

std::int32_t EnemySuperAttackTicketController::Rate() {
    if (BunnySuperAttackRate >= 1)
        return BunnySuperAttackRate;
    if (!_rateWarned) {
        _rateWarned = true;
        Runtime::Log::Warning("EnemySuperAttackTicketController " + name() + ": BunnySuperAttackRate " +
                              std::to_string(BunnySuperAttackRate) + " is below 1; counting it as 1");
    }
    // A rate of 0 would make the remainder in CanUseSuperAttack a division by zero.
    return 1;
}

} // namespace Game::Units::Enemies
