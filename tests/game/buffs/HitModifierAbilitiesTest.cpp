/*
 * Drives the abilities that change the hero's hits through the AbilityTest fixture and checks the
 * changed hit, the length of the period and what is left afterwards. A test builds an ability with
 * Make from a type and a parameter text, starts it with Apply, moves time with Advance and
 * measures a hit with Hit. The fixture's finished counter and button record how often a use ended
 * and how often the button was told to activate, so loops over several abilities reset what they
 * compare. VampireTest adds a wounded hero and an enemy, because healing shows only when a changed
 * hit is really received.
 */
#include "game/buffs/ExchangeDamageBuffEffectSettings.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/units/SideEffectDamage.h"
#include "game/units/enemies/EnemyController.h"
#include "tests/game/buffs/AbilityTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Units::ChangeHPInfo;
using Game::Units::RecieveDamageType;
using Game::Units::TypeChangeHP;
using Halvo::Testing::AbilityTest;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using UI::Utils::PlayerHelperViewState;
using namespace Game::Buffs;

// The expected hits are whole because a half is rounded to the even neighbour: 5 * 1.5 = 7.5 gives
// 8, 5 * 1.3 = 6.5 gives 6 and 5 * 0.5 = 2.5 gives 2. The vampire row keeps 5, as that ability
// heals instead of raising the hit.
struct Timed {
    BuffType type;
    std::string params;
    // A hit of 5 during the period.
    float hitOfFive;
};

// Each runs 3 s after its last Apply.
const std::vector<Timed> TimedAbilities = {
    {BuffType::ExchangeDamage, "Time:3\nPercent:50\nCooldown:7", 8.0f},
    {BuffType::StrengthOak, "Time:3\nPercent:30\nSlowing:30\nCooldown:7", 6.0f},
    {BuffType::PeaceEnemy, "Time:3\nPercent:50\nCooldown:7", 2.0f},
    {BuffType::VampireWeapon, "Time:3\nPercent:25\nCooldown:7", 5.0f},
};

TEST_F(AbilityTest, ATimedAbilityRunsItsPeriodAndARestartKeepsOneChange) {
    for (const Timed& t : TimedAbilities) {
        SCOPED_TRACE(Runtime::EnumName(t.type));
        // Both records belong to the fixture and outlive a pass of the loop, so they are cleared
        // before the next ability is counted.
        finished = 0;
        button.activated.clear();
        ILevelBuff* ability = Make(t.type, t.params);
        ASSERT_NE(ability, nullptr);

        ability->Apply(&button);
        EXPECT_EQ(Hit(5.0f), t.hitOfFive);
        Advance(2.0);
        // At 2 s the first period is still running. A second registration would change the hit
        // twice, for ExchangeDamage from 5 to 8 and then to 12.
        ability->Apply(&button); // the cooldown may be shorter than the period
        EXPECT_EQ(Hit(5.0f), t.hitOfFive) << "one change per hit after a restart";
        // This is 4.75 s after the first Apply, well past its 3 s, so a hit that is still changed
        // proves the restart moved the end. One Frame more completes the 3 s of the second Apply.
        Advance(2.75);
        EXPECT_EQ(Hit(5.0f), t.hitOfFive) << "the restart runs a full period";
        EXPECT_EQ(finished, 0);
        Advance(Frame);
        EXPECT_EQ(finished, 1) << "3 s after the last Apply";
        EXPECT_EQ(Hit(5.0f), 5.0f) << "no lasting change";
        EXPECT_EQ(button.activated, (std::vector<PlayerHelperViewState>{PlayerHelperViewState::CommonActivateState,
                                                                        PlayerHelperViewState::CommonActivateState}));
        // The interface pointer has to be cast to its component side before the engine can destroy
        // it. Destroying it here lets the next ability meet a hero without this one.
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(ability));
    }
}

TEST_F(AbilityTest, APeriodCutShortBySwitchingTheHeroOffLeavesNoLastingChange) {
    player->Speed = 10.0f;
    for (const Timed& t : TimedAbilities) {
        SCOPED_TRACE(Runtime::EnumName(t.type));
        finished = 0;
        ILevelBuff* ability = Make(t.type, t.params);
        ability->Apply(nullptr);
        // Deactivation ends the period early: the hit, the speed and the right to roll are back at
        // once, but the finish callback stays silent. That is why finished is 1 and not 2 at the
        // end of the pass.
        hero->SetActive(false);
        hero->SetActive(true);
        EXPECT_EQ(Hit(5.0f), 5.0f);
        EXPECT_FLOAT_EQ(player->Speed, 10.0f);
        EXPECT_TRUE(player->canRoll);
        ability->Apply(nullptr);
        EXPECT_EQ(Hit(5.0f), t.hitOfFive) << "a later use works as the first";
        Advance(3.0);
        EXPECT_EQ(Hit(5.0f), 5.0f);
        EXPECT_FLOAT_EQ(player->Speed, 10.0f);
        EXPECT_EQ(finished, 1) << "the finish callback comes only from a period that ran out";
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(ability));
    }
}

TEST_F(AbilityTest, WithoutAWeaponTheTimedAbilitiesStillRunTheirPeriod) {
    // The weapon goes before Make, so the abilities find none to register with. No hit is measured
    // then, and the finish count alone shows that the period ran.
    Engine::Object::DestroyImmediate(&weapon->sceneObject());
    for (const Timed& t : TimedAbilities) {
        SCOPED_TRACE(Runtime::EnumName(t.type));
        finished = 0;
        ILevelBuff* ability = Make(t.type, t.params);
        ability->Apply(&button);
        Advance(3.0);
        EXPECT_EQ(finished, 1);
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(ability));
    }
}

TEST_F(AbilityTest, AnEndAnimationLongerThanThePeriodSetsTheLength) {
    ExchangeDamageBuffEffectSettings record; // no template: only the timing
    BuffEffectsSettings settings;
    // The settings hold the address of record, so the loop can change the timing by writing
    // FinishTime into it before it makes the next ability.
    settings.Settings = {{BuffType::ExchangeDamage, &record}};
    helper.settings = &settings;
    // The period is the longer of Time and FinishTime: 3 and 1 give 3 s, 3 and 4 give 4 s.
    // Stopping one Frame short of it first pins the end to a single frame.
    for (const auto& [finishTime, length] : std::vector<std::pair<float, double>>{{1.0f, 3.0}, {4.0f, 4.0}}) {
        record.FinishTime = finishTime;
        finished = 0;
        ILevelBuff* ability = Make(BuffType::ExchangeDamage, "Time:3\nPercent:50\nCooldown:7");
        ability->Apply(nullptr);
        Advance(length - Frame);
        EXPECT_EQ(finished, 0) << finishTime;
        Advance(Frame);
        EXPECT_EQ(finished, 1) << finishTime;
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(ability));
    }
}

TEST_F(AbilityTest, StrengthOakSlowsAndForbidsRollsUntilItGivesBackTheSpeedFromBefore) {
    player->Speed = 10.0f;
    ILevelBuff* ability = Make(BuffType::StrengthOak, "Time:3\nPercent:50\nSlowing:30\nCooldown:7");
    ability->Apply(nullptr);
    // 30 percent off 10 leaves 7. A restart that slowed the current speed would give 4.9, and one
    // that saved it again would later restore 7 instead of 10.
    EXPECT_FLOAT_EQ(player->Speed, 7.0f);
    EXPECT_FALSE(player->canRoll);
    Advance(2.0);
    ability->Apply(nullptr);
    EXPECT_FLOAT_EQ(player->Speed, 7.0f) << "a restart does not slow the slowed hero again";
    EXPECT_FALSE(player->canRoll);
    Advance(3.0);
    EXPECT_FLOAT_EQ(player->Speed, 10.0f);
    EXPECT_TRUE(player->canRoll);
}

TEST_F(AbilityTest, PeaceEnemyCalmsTheEnemiesSpawnedBeforeEachUse) {
    using Game::Units::TargetType;
    using Game::Units::Enemies::EnemyController;
    // Plays the spawner: it creates an enemy and hands it to the callback that the ability
    // registered in Make.
    const auto spawn = [this](const char* name) {
        auto* enemy = Engine::SceneObject::Create(name)->AddComponent<EnemyController>();
        helper.enemyAction(enemy);
        return enemy;
    };
    ILevelBuff* ability = Make(BuffType::PeaceEnemy, "Time:3\nPercent:50\nCooldown:7");
    ASSERT_TRUE(helper.enemyAction) << "the ability asks for every spawned enemy";
    EnemyController* early = spawn("Early");
    EnemyController* gone = spawn("Gone");
    // A null enemy, and one destroyed after it was reported, must both be passed over by the next
    // Apply.
    helper.enemyAction(nullptr);
    Engine::Object::DestroyImmediate(&gone->sceneObject());

    ability->Apply(nullptr);
    // Apply calms the enemies collected so far, so Late is only remembered now and turns peaceful
    // with the second use.
    EnemyController* late = spawn("Late");
    EXPECT_EQ(early->GetTargetType(), TargetType::Peace);
    EXPECT_EQ(late->GetTargetType(), TargetType::Default) << "an enemy spawned during the peace stays hostile";
    Advance(3.0);
    EXPECT_EQ(early->GetTargetType(), TargetType::Default);
    ability->Apply(nullptr);
    EXPECT_EQ(late->GetTargetType(), TargetType::Peace) << "until the next use";
}

TEST_F(AbilityTest, HeavyAttackCountsItsHitsOffAndUsesAddUp) {
    auto* ability = dynamic_cast<HeavyAttackBuff*>(Make(BuffType::HeavyAttacks, "Hits:3\nPercent:50\nCooldown:7"));
    // Hits:3 is a number of charges, and no time passes here: two hits leave 1, the third is still
    // raised and ends the use.
    ability->Apply(&button);
    EXPECT_EQ(Hit(5.0f), 8.0f);
    EXPECT_EQ(Hit(4.0f), 6.0f);
    EXPECT_EQ(ability->heavyAttackCount(), 1);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Hit(5.0f), 8.0f) << "the last counted hit is raised too";
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Hit(5.0f), 5.0f);

    // Two uses add 3 + 3 = 6 charges to an empty count and end together, so finished rises only
    // from 1 to 2. The button is not cleared in between and has seen all three Apply calls.
    ability->Apply(&button);
    ability->Apply(&button);
    EXPECT_EQ(ability->heavyAttackCount(), 6);
    for (int hit = 0; hit < 6; ++hit)
        EXPECT_EQ(Hit(5.0f), 8.0f) << "one registration for both uses, hit " << hit;
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Hit(5.0f), 5.0f);
    EXPECT_EQ(button.activated.size(), 3u);
}

TEST_F(AbilityTest, HeavyAttackOnAHeroWithoutAWeaponDoesNothing) {
    Engine::Object::DestroyImmediate(&weapon->sceneObject());
    auto* ability = dynamic_cast<HeavyAttackBuff*>(Make(BuffType::HeavyAttacks, "Hits:3\nPercent:50\nCooldown:7"));
    // Without a weapon Apply neither adds charges nor activates the button.
    ability->Apply(&button);
    EXPECT_EQ(ability->heavyAttackCount(), 0);
    EXPECT_TRUE(button.activated.empty()) << "no charge is spent on it";
}

class VampireTest : public AbilityTest {
protected:
    // The hero is left with 50 health points after this wound, which gives a heal room to show.
    VampireTest() {
        enemy = Engine::SceneObject::Create("Enemy")->AddComponent<Game::Units::HealthController>();
        enemy->SetHealthPoints(100.0f);
        ChangeHPInfo wound;
        wound.ChangeHP = 50.0f;
        health->ReciveChangerHP(wound, nullptr);
    }

    // A hit of 10 of the hero's weapon on the enemy, as the weapon makes it.
    RecieveDamageType Strike(std::shared_ptr<Game::Units::SideEffectDamage> sideEffect = nullptr) {
        ChangeHPInfo record;
        record.ChangeHP = 10.0f;
        record.SideEffectDamage = std::move(sideEffect);
        // The order matters: the weapon's change functions add the heal to the record, and it runs
        // when the enemy receives that same record.
        weapon->ApplyChangeAttackFunctions(record);
        return enemy->ReciveChangerHP(record, nullptr);
    }

    Game::Units::HealthController* enemy = nullptr;
};

TEST_F(VampireTest, TheHeroHealsByAShareOfEveryHitTheEnemyTakes) {
    Make(BuffType::VampireWeapon, "Time:3\nPercent:25\nCooldown:7")->Apply(nullptr);
    EXPECT_EQ(Strike(), RecieveDamageType::Recieve);
    EXPECT_FLOAT_EQ(enemy->GetCurrentHealthPoint(), 90.0f) << "the hit deals all of it";
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 52.0f) << "a quarter of 10 is 2.5, rounded to 2";
}

TEST_F(VampireTest, AHitTheEnemyBlocksOrIgnoresHealsNothing) {
    Make(BuffType::VampireWeapon, "Time:3\nPercent:50\nCooldown:7")->Apply(nullptr);
    // The heal depends on the hit being received. Blocked and ignored hits leave the hero at 50,
    // and the plain strike at the end heals 50 percent of 10, up to 55.
    enemy->SetDamageBlock(true);
    EXPECT_EQ(Strike(), RecieveDamageType::Block);
    enemy->SetDamageBlock(false);
    enemy->SetDamageIgnore(true);
    EXPECT_EQ(Strike(), RecieveDamageType::Ignore);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 50.0f);
    enemy->SetDamageIgnore(false);
    Strike();
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 55.0f);
}

TEST_F(VampireTest, TheHitsOwnSideEffectStillRunsAndKeepsItsType) {
    Make(BuffType::VampireWeapon, "Time:3\nPercent:50\nCooldown:7")->Apply(nullptr);
    int stuns = 0;
    // The ability has to combine its heal with the side effect already on the record. Replacing it
    // would lose the stun, and a changed type would hide the kind of hit from code that reads
    // SideEffectDamageType.
    auto stun = std::make_shared<Game::Units::SideEffectDamage>(Game::Units::SideEffectDamageType::Stun,
                                                                [&stuns](Game::Units::HealthController&) { ++stuns; });
    ChangeHPInfo record;
    record.ChangeHP = 10.0f;
    record.SideEffectDamage = stun;
    weapon->ApplyChangeAttackFunctions(record);
    EXPECT_EQ(record.SideEffectDamage->SideEffectDamageType, Game::Units::SideEffectDamageType::Stun);
    enemy->ReciveChangerHP(record, nullptr);
    EXPECT_EQ(stuns, 1);
    EXPECT_FLOAT_EQ(health->GetCurrentHealthPoint(), 55.0f);
}

} // namespace
