#include "game/buffs/Registration.h"

#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/buffs/TrapBuff.h"
#include "game/player/Registration.h"
#include "platform/engine/ComponentRegistration.h"

namespace Game::Buffs {

void RegisterTypes() {
    Game::Player::RegisterTypes();
    // The tournament modifiers.
    Engine::ComponentRegistry::Register<TrapBuff>("TrapBuff");
    Engine::ComponentRegistry::Register<DestroyBustNextAttackBuff>("DestroyBustNextAttackBuff");
    Engine::ComponentRegistry::Register<PercentHPChangeDmgBuff>("PercentHPChangeDmgBuff");
}

} // namespace Game::Buffs
