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
#include "ui/utils/IActivatorHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace Halvo::Testing {

// The mission controller as the abilities see it: the settings asset the test gives and the enemy action they
// register.
class BuffHelperDouble : public ::Game::Buffs::IBuffHelper {
public:
    ::Game::Buffs::BuffEffectsSettings* GetBuffEffectSettings() override { return settings; }
    Metagame::HeroType GetHeroType() override { return Metagame::HeroType::Alesha; }
    Engine::Transform* GetScreenEffectTransform() override { return nullptr; }
    void RegisterEnemyAction(RegistorEnemyAction registorEnemyAction) override {
        enemyAction = std::move(registorEnemyAction);
    }

    ::Game::Buffs::BuffEffectsSettings* settings = nullptr;
    RegistorEnemyAction enemyAction;
};

// The helper button: the states the ability asked for, in order.
class ActivatorDouble : public UI::Utils::IActivatorHelper {
public:
    void Activate(UI::Utils::PlayerHelperViewState state) override { activations.push_back(state); }
    void CancelActivate(UI::Utils::CooldownActivatorCancelType) override {}
    void SetApplyAction(std::function<void()>) override {}
    void SetState() override {}

    std::vector<UI::Utils::PlayerHelperViewState> activations;
};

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
        Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData row;
        row.SetBuffType(type);
        row.SetParams(std::move(params));
        ::Game::Buffs::ILevelBuff* ability = factory.Create(target ? *target : *hero, row, helper);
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
    BuffHelperDouble helper;
    ActivatorDouble button;
    int finished = 0;
};

} // namespace Halvo::Testing
