/*
 * Builds the scene the combat tests share: hero types and template first, then stamina and hit
 * damage, and the spawn last, once the game points at the finished settings.
 */
#include "tests/game/player/CombatTestScene.h"

#include "platform/runtime/Json.h"

#include <string>

namespace Game::Player::Testing {

CombatTest::CombatTest(bool parkMachine)
    : _parkMachine(parkMachine) {
    RegisterHeroTypes();
    heroTemplate = ReadTemplate(ArmedHeroTemplateJson, "ArmedHero.prefab.json");
    Halvo::Testing::GiveStamina(settings, 100.0f);
    std::string error;
    EXPECT_TRUE(Runtime::ReadValue(Runtime::Json::parse(R"([
        {"_hitType": 0, "_damageInfo": {"ReasonChange": 1, "MinChangeHP": 10, "MaxChangeHP": 10}},
        {"_hitType": 1, "_damageInfo": {"ReasonChange": 1, "MinChangeHP": 40, "MaxChangeHP": 40}}])"),
                                   settings.HitInfos, error))
        << error;
    // The JSON gives only the range from 10 to 10; ChangeHP is a separate value and is set to
    // match.
    settings.HitInfos[0].DamageInfo()->ChangeHP = 10.0f;
    game.settings = &settings;
    Spawn();
}

} // namespace Game::Player::Testing
