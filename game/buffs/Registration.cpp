#include "game/buffs/Registration.h"

#include "data/tables/Registration.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/player/Registration.h"
#include "game/units/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"

namespace Game::Buffs {

void RegisterTypes() {
    Metagame::MetagameTablesData::RegisterTypes();
    Game::Player::RegisterTypes();
    Game::Units::RegisterTypes();
    Engine::Resources::RegisterType<BuffEffectsSettings>("BuffEffectsSettings");
}

} // namespace Game::Buffs
