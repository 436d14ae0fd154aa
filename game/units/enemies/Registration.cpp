#include "game/units/enemies/Registration.h"

#include "game/player/Registration.h"
#include "game/projectiles/Registration.h"
#include "game/units/Registration.h"
#include "game/units/TargetType.h"
#include "game/units/enemies/BaseEnemySetting.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/EnemySettings.h"
#include "game/units/enemies/FootChecker.h"
#include "game/units/enemies/MoveChecker.h"
#include "game/units/weapons/Registration.h"
#include "platform/animation/Registration.h"
#include "platform/behaviour/Registration.h"
#include "platform/behaviour/VariableKinds.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Registration.h"
#include "platform/render/Registration.h"
#include "platform/skeleton/Registration.h"

namespace Game::Units::Enemies {

void RegisterTypes() {
    Game::Player::RegisterTypes();
    Game::Projectiles::RegisterTypes();
    Game::Units::RegisterTypes();
    Game::Units::Weapons::RegisterTypes();
    Engine::Animation::RegisterTypes();
    Engine::Behaviour::RegisterTypes();
    Engine::Physics2D::RegisterTypes();
    Engine::Render::RegisterTypes();
    Engine::Skeleton::RegisterTypes();

    // The enemy, its settings and sensors.
    Engine::ComponentRegistry::Register<EnemyController>("EnemyController");
    Engine::ComponentRegistry::Register<EnemySettings>("EnemySettings");
    Engine::ComponentRegistry::Register<Checkers::MoveChecker>("MoveChecker");
    Engine::ComponentRegistry::Register<Checkers::FootChecker>("FootChecker");
    Engine::Resources::RegisterType<BaseEnemySetting>("BaseEnemySetting");
    Engine::Behaviour::VariableKinds::Register<Units::TargetType>("TargetType");
}

} // namespace Game::Units::Enemies
