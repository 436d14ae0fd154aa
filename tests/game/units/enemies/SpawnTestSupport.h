#pragma once

#include "data/tables/MetagameData.h"
#include "game/projectiles/Projectile.h"
#include "game/shared/IDamageFlyManager.h"
#include "game/shared/IEnemyHUD.h"
#include "game/units/enemies/EnemyController.h"
#include "game/units/enemies/IEnemyGameController.h"
#include "game/units/enemies/IEnemyPet.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EnemySpawnTest {

// The mission controller as enemies and spawn points use it: the tables the test fills, the HUD facade
// (profiles shown, as "show <name>" / "hide <name>"), miss and block reports ("miss <text>"), helper charges and
// projectiles taken, each a line of `calls`.
class EnemyMissionDouble : public Game::Units::Enemies::IEnemyGameController, public UI::IEnemyHUD {
public:
    Game::Projectiles::Projectile* SpawnProjectile(Game::Projectiles::Projectile& proto) override {
        calls.push_back("projectile " + proto.name());
        return nullptr;
    }
    void DesroyProjectile(Game::Projectiles::Projectile*) override {}
    UI::IEnemyHUD* GetEnemyHUD() override { return this; }
    MissAttackAction GetMissAttackAction() override {
        return MissAttackAction([this](Engine::Vector3, Engine::Vector3, const std::string& text,
                                       Game::Units::ReasonChangeHP) { calls.push_back("miss " + text); });
    }
    void IncrementPlayerHelperCharge(Engine::Vector3) override { calls.push_back("charge"); }
    const Metagame::MetagameTablesData::MetagameData* GetMetagameData() const override { return &tables; }

    void AddEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo*) override { calls.push_back("show"); }
    void RemoveEnemyProfileShowing(Game::Units::Enemies::IEnemyProfileInfo*) override { calls.push_back("hide"); }
    UI::Effects::IDamageFlyManager* GetDamageFlyManager() override { return nullptr; }

    Metagame::MetagameTablesData::MetagameData tables;
    std::vector<std::string> calls;
};

// A pet that keeps what its spawn point gave it.
class RecordingPet : public Engine::Component, public Game::Units::Enemies::IEnemyPet {
public:
    void Init(ProjectileSpawner projectileSpawner, Game::Units::Pets::IOwnerInfo& ownerInfo,
              const Metagame::MetagameTablesData::EnemyHelperData* enemyHelperData) override {
        spawner = std::move(projectileSpawner);
        owner = &ownerInfo;
        row = enemyHelperData;
    }
    void SetModifierData(const Game::GameModifiers&) override { ++modifiersSet; }
    ProjectileSpawner spawner;
    Game::Units::Pets::IOwnerInfo* owner = nullptr;
    const Metagame::MetagameTablesData::EnemyHelperData* row = nullptr;
    int modifiersSet = 0;
};

// A template from its text, named as a loaded one is (its file's last part).
inline std::unique_ptr<Engine::Template> ReadTemplate(const std::string& text, const std::string& name) {
    auto read = Engine::Template::Read(text, name + ".prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    if (!read.Ok())
        return nullptr;
    std::unique_ptr<Engine::Template> made = std::move(read).value();
    made->SetName(name);
    return made;
}

} // namespace EnemySpawnTest
