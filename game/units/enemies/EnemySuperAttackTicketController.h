#pragma once

#include "game/units/enemies/IEnemyAttackTicketHelper.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstdint>
#include <vector>

namespace Game::Units::Enemies {

// One per level: counts the bunny family's attacks and allows a bunny super attack only on every
// BunnySuperAttackRate-th count (the first check, at count 0, allows one). When created it becomes the ticket
// helper of every enemy the level's spawn points spawn.
class EnemySuperAttackTicketController : public Engine::Component, public IEnemyAttackTicketHelper {
public:
    // 1 or more; a smaller rate counts as 1 (warned once).
    std::int32_t BunnySuperAttackRate = 4;

    bool CanUseSuperAttack(EnemyAttackType attackType) override;
    void RegisterAttack(EnemyAttackType attackType) override;

    std::int32_t commonAttackCount() const { return _commonAttackCount; }

    HALVO_FIELDS(EnemySuperAttackTicketController, HALVO_FIELD(BunnySuperAttackRate, "BunnySuperAttackRate"),
                 HALVO_FIELD(_commonAttackCount, "_commonAttackCount"))

protected:
    void Awake() override;

private:
    std::int32_t Rate();

    std::int32_t _commonAttackCount = 0;
    bool _rateWarned = false;
    std::vector<Runtime::ScopedSubscription> _spawnSubscriptions;
};

} // namespace Game::Units::Enemies
