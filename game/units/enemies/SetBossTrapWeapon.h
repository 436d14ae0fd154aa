#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/enemies/BossTrapWeapon.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Game::Units::Enemies::BossAttack {

// One set of ground traps a trap attack raises together; each call reaches every trap of the set that exists.
struct SetBossTrapWeapon {
    std::vector<Engine::ObjectRef<BossTrapWeapon>> _bossTrapWeapons;

    void Init(const std::shared_ptr<Units::ChangeHPInfo>& changeHPInfo);
    void StartDamaging();
    void StopDamaging();

    HALVO_FIELDS(SetBossTrapWeapon, HALVO_FIELD(_bossTrapWeapons, "_bossTrapWeapons"))
};

} // namespace Game::Units::Enemies::BossAttack
