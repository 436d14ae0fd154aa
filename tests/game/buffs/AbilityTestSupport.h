#pragma once

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/AbilityFactory.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/IBuffHelper.h"
#include "game/buffs/ILevelBuff.h"
#include "game/buffs/Registration.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"
#include "tests/game/buffs/BuffTestDoubles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Halvo::Testing {

// A hero with 100 health points, its weapon on a child, and the factory building abilities on it. Time moves in
// frames of a quarter second (exact in binary, so waits end on the frame they name).
class AbilityTest : public ::testing::Test {
protected:
    static constexpr double Frame = 0.25;

    AbilityTest() {
        ::Game::Buffs::RegisterTypes();
        health = hero->AddComponent<::Game::Units::HealthController>();
        health->SetHealthPoints(100.0f);
        player = hero->AddComponent<::Game::Player::Player>();
        weapon = Engine::SceneObject::Create("Sword", hero)->AddComponent<::Game::Units::Weapons::WeaponDamager>();
    }

    ::Game::Buffs::ILevelBuff* Make(Metagame::MetagameTablesData::PlayerHelpers::BuffType type, std::string params,
                                    Engine::SceneObject* target = nullptr) {
        ::Game::Buffs::ILevelBuff* ability = factory.Create(
            target ? *target : *hero, ::Game::Buffs::Testing::AbilityRow(type, std::move(params)), helper);
        if (ability)
            ability->SetFinishCallback([this] { ++finished; });
        return ability;
    }

    void Advance(double seconds) { world.Tick(Frame, static_cast<int>(std::lround(seconds / Frame))); }

    // A hit of `value` as the hero's weapon hands it on.
    float Hit(float value) {
        ::Game::Units::ChangeHPInfo record;
        record.ChangeHP = value;
        weapon->ApplyChangeAttackFunctions(record);
        return record.ChangeHP;
    }

    TestWorld world;
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    ::Game::Units::HealthController* health = nullptr;
    ::Game::Player::Player* player = nullptr;
    ::Game::Units::Weapons::WeaponDamager* weapon = nullptr;
    ::Game::Buffs::AbilityFactory factory;
    ::Game::Buffs::Testing::BuffHelperDouble helper;
    ::Game::Buffs::Testing::ActivatorDouble button;
    int finished = 0;
};

} // namespace Halvo::Testing
