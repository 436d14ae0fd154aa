/*
 * Checks three modifiers that multiply the damage of a weapon: one opened for a time by trap
 * damage, one armed for the next hit, and one that depends on its owner's health. They work
 * through the weapon's change functions, so Blow can measure them without a target, while Damage
 * sends real health changes to the owner to set the conditions. A percentage p becomes the factor
 * p / 100 + 1 before it is passed on. The battle scenario spawns the hero, and Unit builds simpler
 * owners for the other two modifiers.
 */
#include "game/buffs/DestroyBustNextAttackBuff.h"
#include "game/buffs/PercentHPChangeDmgBuff.h"
#include "game/buffs/Registration.h"
#include "game/buffs/TrapBuff.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/battle/BattleScenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Buffs {
namespace {

using Units::ChangeHPInfo;
using Units::FlyDamageSideType;
using Units::ReasonChangeHP;
using Units::TypeChangeHP;

// What a blow of `weapon` with `damage` points deals once its change functions ran.
float Blow(const Units::Weapons::WeaponDamager& weapon, float damage) {
    // Only the record passes through the weapon and nobody receives it, so measuring costs no
    // health. It can still use up a modifier, as it does with the next-hit buff.
    ChangeHPInfo hit(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, damage, 1.0f, FlyDamageSideType::Back);
    weapon.ApplyChangeAttackFunctions(hit);
    return hit.ChangeHP;
}

void Damage(Units::HealthController& health, float damage, ReasonChangeHP reason) {
    // The reason counts as much as the amount, because the trap modifier reacts to Trap and not to
    // Enemy.
    ChangeHPInfo change(nullptr, reason, TypeChangeHP::Decrease, damage, 1.0f, FlyDamageSideType::Back);
    health.ReciveChangerHP(change, nullptr);
}

// A battle with the hero in it; tournament values (p0, p1) become the modifiers' arguments as the mode makes them.
class TournamentModifiersTest : public ::testing::Test {
protected:
    TournamentModifiersTest() { RegisterTypes(); }

    // A unit with 100 health points and a weapon on a child, as an enemy is built.
    Engine::SceneObject* Unit() {
        // The weapon is on a child, so a modifier has to look for it below its own object. With
        // 100 health points, points and percent are the same number.
        Engine::SceneObject* unit = Engine::SceneObject::Create("Unit");
        unit->AddComponent<Units::HealthController>()->SetHealthPoints(100.0f);
        Engine::SceneObject* weapon = Engine::SceneObject::Create("Claws");
        weapon->transform().SetParent(&unit->transform());
        weapon->AddComponent<Units::Weapons::WeaponDamager>();
        return unit;
    }
    static Units::Weapons::WeaponDamager& WeaponOf(Engine::SceneObject& unit) {
        return *unit.GetComponentInChildren<Units::Weapons::WeaponDamager>();
    }

    Halvo::Testing::BattleScenario battle;
};

TEST_F(TournamentModifiersTest, TheHerosTrapBusterIsTheRealBuffAndEachTrapHitOpensOrRestartsItsWindow) {
    Player::Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    Units::HealthController& health = *hero->GetComponent<Units::HealthController>();
    const Units::Weapons::WeaponDamager& sword = *hero->weaponDamager();
    // p = (5, 50): a window of 5 s of hits times 1.5.
    hero->ApplyTrapBusterBuff(5.0f, 50.0f / 100.0f + 1.0f);
    ASSERT_NE(hero->GetComponent<TrapBuff>(), nullptr);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 10.0f);

    Damage(health, 1.0f, ReasonChangeHP::Enemy);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 10.0f) << "only trap damage opens the window";

    Damage(health, 1.0f, ReasonChangeHP::Trap); // t = 0
    battle.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 15.0f);
    battle.StepSeconds(2.0);
    // The restart moves the end from 5 to 4 + 5 = 9. Two registrations would give 10 * 1.5 * 1.5 =
    // 22.5 instead of 15.
    Damage(health, 1.0f, ReasonChangeHP::Trap); // t = 4: the window now ends at 9
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 15.0f) << "a restart keeps one registration";
    battle.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 15.0f) << "t = 6: the first window alone would have closed";
    // The checks at 8.9 s and 9.1 s enclose the end at 9 and leave the scenario's time steps a
    // little room.
    battle.StepSeconds(2.9);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 15.0f);
    battle.StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Blow(sword, 10.0f), 10.0f) << "t = 9.1";
    battle.ExpectNoErrors();
}

TEST_F(TournamentModifiersTest, ATrapBusterWindowClosesAfterItsTime) {
    Player::Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    hero->ApplyTrapBusterBuff(5.0f, 1.5f);
    Damage(*hero->GetComponent<Units::HealthController>(), 1.0f, ReasonChangeHP::Trap);
    // 6 s without another trap hit is past the 5 s window.
    battle.StepSeconds(6.0);
    EXPECT_FLOAT_EQ(Blow(*hero->weaponDamager(), 10.0f), 10.0f);
}

TEST_F(TournamentModifiersTest, TheDestroyUpBuffStrengthensOnlyTheNextHit) {
    Engine::SceneObject* hero = Unit();
    auto* buff = hero->AddComponent<DestroyBustNextAttackBuff>();
    buff->Initialization(100.0f / 100.0f + 1.0f); // p = (100)
    const Units::Weapons::WeaponDamager& weapon = WeaponOf(*hero);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 10.0f) << "nothing destroyed yet";

    // Arming twice does not stack: the factor is 2, so the hit deals 20 and not 40. That hit uses
    // the buff up, and the one after it deals 10 again.
    buff->Apply();
    buff->Apply(); // two destructibles before the hit
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 10.0f);

    // A buff that was used up can be armed again.
    buff->Apply();
    EXPECT_FLOAT_EQ(Blow(weapon, 3.5f), 7.0f);
    Engine::Object::DestroyImmediate(buff);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 10.0f) << "an armed buff that goes takes its registration along";
}

TEST_F(TournamentModifiersTest, AnEnemysHitsAreStrongerOnlyPastItsHealthThreshold) {
    struct Case {
        float thresholdPercent; // p0
        float healthPercent;
        float dealt; // of a hit of 10, with p1 = 20
    };
    // A positive threshold strengthens hits while health is strictly above it, a negative one
    // while health is strictly below its absolute value, and 0 leaves them unchanged. At exactly
    // 50 or 30 percent the hit stays 10; where the condition holds, the factor 20 / 100 + 1 = 1.2
    // gives 12.
    const std::vector<Case> cases = {
        {50.0f, 100.0f, 12.0f}, {50.0f, 60.0f, 12.0f},  {50.0f, 50.0f, 10.0f},
        {50.0f, 20.0f, 10.0f},  {-30.0f, 20.0f, 12.0f}, {-30.0f, 30.0f, 10.0f},
        {-30.0f, 60.0f, 10.0f}, {0.0f, 100.0f, 10.0f},  {0.0f, 1.0f, 10.0f},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* enemy = Unit();
        auto* health = enemy->GetComponent<Units::HealthController>();
        // The damage is the difference to 100, so 20 percent needs a hit of 80, and 100 percent a
        // hit of 0.
        Damage(*health, 100.0f - c.healthPercent, ReasonChangeHP::Player);
        // The threshold is passed as a fraction that keeps its sign, -30 as -0.3, since the sign
        // chooses the side.
        enemy->AddComponent<PercentHPChangeDmgBuff>()->Initialization(c.thresholdPercent / 100.0f,
                                                                      20.0f / 100.0f + 1.0f);
        EXPECT_FLOAT_EQ(Blow(WeaponOf(*enemy), 10.0f), c.dealt)
            << "threshold " << c.thresholdPercent << " %, health " << c.healthPercent << " %";
        Engine::Object::DestroyImmediate(enemy);
    }
}

TEST_F(TournamentModifiersTest, AnEnemysThresholdIsReadAtEachHitUntilTheBuffGoes) {
    Engine::SceneObject* enemy = Unit();
    auto* health = enemy->GetComponent<Units::HealthController>();
    auto* buff = enemy->AddComponent<PercentHPChangeDmgBuff>();
    buff->Initialization(0.5f, 1.2f);
    const Units::Weapons::WeaponDamager& weapon = WeaponOf(*enemy);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 12.0f);
    // 60 damage leaves 40 percent, below the threshold of 0.5, and the heal brings back 100. The
    // blow follows both ways, so a result fixed at Initialization would fail here.
    Damage(*health, 60.0f, ReasonChangeHP::Player);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 10.0f);
    ChangeHPInfo heal(nullptr, ReasonChangeHP::Heal, TypeChangeHP::Increase, 60.0f, 1.0f, FlyDamageSideType::Back);
    health->ReciveChangerHP(heal, nullptr);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 12.0f);
    // The buff goes while its condition holds, so a registration left behind would still give 12.
    Engine::Object::DestroyImmediate(buff);
    EXPECT_FLOAT_EQ(Blow(weapon, 10.0f), 10.0f);
}

} // namespace
} // namespace Game::Buffs
