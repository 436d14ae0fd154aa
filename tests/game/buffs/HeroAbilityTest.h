#pragma once

#include "game/buffs/AbilityFactory.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/ILevelBuff.h"
#include "game/buffs/Registration.h"
#include "game/player/Player.h"
#include "platform/bundles/AssetBundle.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/buffs/BuffTestDoubles.h"
#include "tests/game/buffs/HeroAbilityPoint.h"

#include <gtest/gtest.h>

#include <string>

namespace Game::Buffs::Testing {

// The battle's hero (weapon record 10 a blow) spawned at the origin with an ability point, and the factory
// building abilities on it with the mission's effect settings `settings`. Content packages start empty: a test
// writes the ones its records name.
class HeroAbilityTest : public ::testing::Test {
protected:
    HeroAbilityTest() {
        RegisterTypes();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        buffHelper.settings = &settings;
        hero = battle.SpawnHero({0.0f, 0.0f});
        if (hero) {
            EXPECT_NE(GiveAbilityPoint(hero->sceneObject()), nullptr);
        }
    }

    // The ability of `type` on the hero, counting its ends in `finished`.
    ILevelBuff* Make(Metagame::MetagameTablesData::PlayerHelpers::BuffType type, const std::string& params) {
        ILevelBuff* ability = factory.Create(hero->sceneObject(), AbilityRow(type, params), buffHelper);
        if (ability)
            ability->SetFinishCallback([this] { ++finished; });
        return ability;
    }

    Halvo::Testing::BattleScenario battle;
    BuffEffectsSettings settings;
    BuffHelperDouble buffHelper;
    ActivatorDouble button;
    AbilityFactory factory;
    Player::Player* hero = nullptr;
    int finished = 0;
};

} // namespace Game::Buffs::Testing
