/*
 * Applies one row of enemy data to the settings of a fresh scene and reads back the settings and
 * the damage record. Row() gives both tests the same base numbers. The first test scales them by
 * mission modifiers, once with a pet and once without; the second uses default modifiers and a
 * projectile template in place of the claw.
 */
#include "EnemyScene.h"

#include "data/tables/EnemyData.h"
#include "game/shared/GameModifiers.h"

#include <gtest/gtest.h>

namespace Game::Units::Enemies::Testing {
namespace {

// The numbers all differ, so a column copied into the wrong setting fails a check.
Metagame::MetagameTablesData::EnemyData Row() {
    Metagame::MetagameTablesData::EnemyData row;
    row.SetPrefabID("Bandit");
    row.SetHealthPoints(200.0f);
    row.SetMinDamage(10.0f);
    row.SetMaxDamage(20.0f);
    row.SetWalkSpeed(4.0f);
    row.SetRunSpeed(9.0f);
    row.SetAngerSpeed(2.0f);
    row.SetTotalAngerPoint(6.0f);
    row.SetKoefAngerOfDamage(0.5f);
    row.SetAngerLevelSkip(0.8f);
    row.SetDelayBeforAttack(0.3f);
    return row;
}

TEST(EnemySettingsTest, TheRowIsAppliedUnderTheMissionsMultipliers) {
    struct Case {
        bool withPet;
        // The minimum becomes 10 x 2 x 3 = 60 with a pet and 10 x 2 x 0.5 = 10 without one, where
        // the two factors cancel and the row's own range comes back.
        float minDamage, maxDamage;
    };
    // Health x1.5; damage x2, then x3 with a pet or x0.5 without; anger speed x4.
    for (const Case& c : {Case{true, 60.0f, 120.0f}, Case{false, 10.0f, 20.0f}}) {
        SCOPED_TRACE(c.withPet ? "with a pet" : "without a pet");
        EnemyWorld scene;
        EnemySettings& settings = *scene.settings;
        Game::GameModifiers modifiers;
        modifiers.TotalEnemyHPModifier = 1.5f;
        modifiers.TotalEnemyDamageModifier = 2.0f;
        modifiers.EnemyWithPetDamageModifier = 3.0f;
        modifiers.EnemyWithoutPetDamageModifier = 0.5f;
        modifiers.EnemySpdAttackModifier = 4.0f;
        modifiers.EnemyWithPet = c.withPet;
        // Row() sets neither of these two, so they must come through SetEnemyData() unchanged.
        settings.HeightAnger = 7.0f;
        settings.AttackTime = 0.8f;

        std::vector<float> toldBeforeTheClaw;
        // The refresher has to be in place before SetEnemyData(), which calls it. It copies the
        // amount at that moment, so a later change to the record does not alter what was noted.
        settings.SetDamageInfoRefresher(EnemySettings::RefreshDamageInfoAction(
            [&](const ChangeHPInfo& hit) { toldBeforeTheClaw.push_back(hit.ChangeHP); }));
        settings.SetEnemyData(Row(), modifiers);

        EXPECT_EQ(settings.HealthPoints, 300.0f);
        const ChangeHPInfo& hit = *settings.damageInfo();
        EXPECT_EQ(hit.MinChangeHP, c.minDamage);
        EXPECT_EQ(hit.MaxChangeHP, c.maxDamage);
        EXPECT_EQ(hit.ReasonChange, ReasonChangeHP::Enemy);
        EXPECT_EQ(hit.TypeChangeHP, TypeChangeHP::Decrease);
        EXPECT_EQ(hit.SideType, FlyDamageSideType::Back);
        EXPECT_TRUE(hit.UseRandom);
        EXPECT_EQ(hit.EnemyController.Get(), scene.enemy);
        EXPECT_EQ(toldBeforeTheClaw, std::vector<float>{0.0f}) << "once, before the claw fixed its amount";
        // The amount is random within the range, so only its bounds can be checked.
        EXPECT_GE(hit.ChangeHP, c.minDamage) << "the claw took the record";
        EXPECT_LE(hit.ChangeHP, c.maxDamage);

        EXPECT_EQ(settings.WalkSpeed, 4.0f);
        EXPECT_EQ(settings.RunSpeed, 9.0f);
        EXPECT_EQ(settings.AngerSpeed, 8.0f);
        EXPECT_EQ(settings.TotalAngerPoint, 6.0f) << "not scaled";
        EXPECT_EQ(settings.KoefAngerOfDamage, 0.5f);
        EXPECT_EQ(settings.AngerLevelSkip, 0.8f);
        EXPECT_EQ(settings.DelayBeforAttack, 0.3f);
        EXPECT_EQ(settings.HeightAnger, 7.0f);
        EXPECT_EQ(settings.AttackTime, 0.8f);

        // The controller initialised after the row takes its health.
        scene.Init();
        EXPECT_EQ(scene.health->GetTotalHealthPoint(), 300.0f);
    }
}

TEST(EnemySettingsTest, AShootersProjectileTemplateTakesTheHit) {
    EnemyWorld scene;
    auto* proto = Engine::SceneObject::Create("Arrow")->AddComponent<Projectiles::Projectile>();
    scene.settings->Projectile = proto;
    // With the claw's damager gone, the template is left to carry the hit.
    scene.settings->WeaponDamager = nullptr;
    scene.settings->SetEnemyData(Row(), Game::GameModifiers{});
    EXPECT_EQ(proto->GetDamageInfo(), scene.settings->damageInfo());
}

} // namespace
} // namespace Game::Units::Enemies::Testing
