/*
 * Drives the damage block, the barbed defence and the swamp bubble the way a mission would: create
 * the ability on a scene object from a parameter text, apply it, send health changes through the
 * object's intake and step the battle's time. What the ability did shows in the intake's answer,
 * the health left, the hero's speed and the number of finish callbacks. Changes sent between two
 * steps fall at the same moment of the period. The bubble's tests add a fixture with one unit, one
 * ability and a log of its hit counter.
 */
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/Registration.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/player/Player.h"
#include "game/units/HealthController.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Enum.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/game/buffs/BuffTestDoubles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Buffs {
namespace {

using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using Testing::AbilityRow;
using Testing::EnemyDouble;
using Units::ChangeHPInfo;
using Units::FlyDamageSideType;
using Units::ReasonChangeHP;
using Units::RecieveDamageType;
using Units::TypeChangeHP;

class DefensiveAbilitiesTest : public ::testing::Test {
protected:
    // The battle member exists by the time this runs, and a derived fixture's members are built
    // after it, so a unit made in their initializers finds the types registered.
    DefensiveAbilitiesTest() { RegisterTypes(); }

    // A unit with 100 health points, standing in for the hero where the hero's own parts are not needed.
    static Units::HealthController& Unit() {
        auto* health = Engine::SceneObject::Create("Unit")->AddComponent<Units::HealthController>();
        health->SetHealthPoints(100.0f);
        return *health;
    }
    // A change of `points` through the intake; `enemy` names the cause.
    static RecieveDamageType Change(Units::HealthController& health, float points,
                                    ReasonChangeHP reason = ReasonChangeHP::Enemy, EnemyDouble* enemy = nullptr) {
        // The sign picks the kind and the amount is passed without it: -4 becomes an Increase of
        // 4, 10 a Decrease of 10. A change of 0 counts as a Decrease, which gives the bubble's
        // test a hit without damage.
        ChangeHPInfo change(nullptr, reason, points < 0.0f ? TypeChangeHP::Increase : TypeChangeHP::Decrease,
                            points < 0.0f ? -points : points, 1.0f, FlyDamageSideType::Back);
        change.EnemyController = enemy;
        return health.ReciveChangerHP(change, nullptr);
    }

    Halvo::Testing::BattleScenario battle;
    Testing::BuffHelperDouble buffHelper;
    Testing::ActivatorDouble button;
    int finished = 0;
};

TEST_F(DefensiveAbilitiesTest, TheDamageBlockRefusesEveryChangeAndARestartHoldsOneBlockReleasedAtTheEnd) {
    Units::HealthController& hero = Unit();
    ILevelBuff* buff =
        DamageBlockBuff::Create(hero.sceneObject(), AbilityRow(BuffType::BlockDamage, "time:3\ncd:10"), buffHelper);
    buff->SetFinishCallback([this] { ++finished; });
    EXPECT_FLOAT_EQ(buff->GetCooldownTime(), 10.0f);

    buff->Apply(&button);
    EXPECT_EQ(button.activated, std::vector{UI::Utils::PlayerHelperViewState::CommonActivateState});
    EXPECT_EQ(Change(hero, 10.0f), RecieveDamageType::Block);
    EXPECT_EQ(Change(hero, -10.0f, ReasonChangeHP::Heal), RecieveDamageType::Block) << "a potion heals nothing";
    battle.StepSeconds(2.0);
    buff->Apply(nullptr); // t = 2: the period now ends at 5
    // 4.5 s is past the first period's end at 3, so the refusal and the missing callback both show
    // that the restart replaced that period.
    battle.StepSeconds(2.5);
    EXPECT_EQ(Change(hero, 10.0f), RecieveDamageType::Block) << "t = 4.5";
    EXPECT_EQ(finished, 0);
    battle.StepSeconds(1.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Change(hero, 10.0f), RecieveDamageType::Recieve) << "one block, released once";
    // 100 - 10: the refused hit and heal before it left no trace on the health.
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 90.0f);
    battle.ExpectNoErrors();
}

TEST_F(DefensiveAbilitiesTest, APeriodCutShortByDeactivationLeavesNoLastingChange) {
    // The period's routine stops with the object; what the ability changed goes with it.
    for (const BuffType type : {BuffType::BlockDamage, BuffType::SwampBubble}) {
        Units::HealthController& hero = Unit();
        ILevelBuff* buff =
            type == BuffType::BlockDamage
                ? DamageBlockBuff::Create(hero.sceneObject(), AbilityRow(type, "time:3\ncd:10"), buffHelper)
                : SwampBubbleBuff::Create(hero.sceneObject(), AbilityRow(type, "a:3\nb:40\nc:3\nd:50\ne:15"),
                                          buffHelper);
        buff->Apply(nullptr);
        // No time is stepped from here to the next change, so the end of the 3 s period cannot be
        // what lifts the effect.
        hero.sceneObject().SetActive(false);
        hero.sceneObject().SetActive(true);
        EXPECT_EQ(Change(hero, 10.0f), RecieveDamageType::Recieve) << Runtime::EnumName(type);
        // A bubble still at work would leave 94, since it takes 40 % off the 10.
        EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 90.0f) << Runtime::EnumName(type);
    }

    // The barbed defence changes the hero's speed, so this part needs a real hero in place of a
    // bare unit.
    Player::Player* player = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(player, nullptr);
    ILevelBuff* barbed = BarbedDefenseBuff::Create(
        player->sceneObject(), AbilityRow(BuffType::BarbedDefense, "a:4\nb:50\nc:40\nd:12"), buffHelper);
    barbed->Apply(nullptr);
    player->sceneObject().SetActive(false);
    // 5 is the speed from before the 40 % slowdown to 3. It is back at the deactivation itself,
    // with no step and no reactivation.
    EXPECT_FLOAT_EQ(player->Speed, 5.0f);
}

TEST_F(DefensiveAbilitiesTest, AShortParameterTextGivesAnInertAbility) {
    struct Case {
        BuffType type;
        std::string params; // one pair fewer than read
    };
    // Each text lacks its last pair, the cooldown. The values that are present must not take
    // effect on their own: a bubble with b:40 would leave 94 after the hit, not 90.
    for (const Case& c : {Case{BuffType::BlockDamage, "time:3"}, Case{BuffType::BarbedDefense, "a:3\nb:50\nc:50"},
                          Case{BuffType::SwampBubble, "a:3\nb:40\nc:3\nd:50"}}) {
        Units::HealthController& hero = Unit();
        const auto row = AbilityRow(c.type, c.params);
        ILevelBuff* buff =
            c.type == BuffType::BlockDamage     ? DamageBlockBuff::Create(hero.sceneObject(), row, buffHelper)
            : c.type == BuffType::BarbedDefense ? BarbedDefenseBuff::Create(hero.sceneObject(), row, buffHelper)
                                                : SwampBubbleBuff::Create(hero.sceneObject(), row, buffHelper);
        int ended = 0;
        buff->SetFinishCallback([&ended] { ++ended; });
        EXPECT_FLOAT_EQ(buff->GetCooldownTime(), 0.0f) << c.params;
        buff->Apply(nullptr);
        battle.Step(3);
        EXPECT_EQ(ended, 1) << c.params << ": a period of 0 s";
        EXPECT_EQ(Change(hero, 10.0f), RecieveDamageType::Recieve) << c.params;
        EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 90.0f) << c.params << ": nothing changed the damage";
    }
}

TEST_F(DefensiveAbilitiesTest, BarbedDefenceReturnsAShareOfTheHerosAttackToTheEnemyThatHurtIt) {
    Player::Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    ASSERT_FLOAT_EQ(hero->GetHitInfo()->ChangeHP, 10.0f);
    Units::HealthController& heroHealth = *hero->GetComponent<Units::HealthController>();
    Units::HealthController& enemyHealth = Unit();
    // The enemy part sits on the object that owns enemyHealth, so damage returned to the named
    // enemy shows up there.
    auto* enemy = enemyHealth.sceneObject().AddComponent<Testing::EnemyDouble>();
    // 4 s, 50 % of the hero's attack back, 50 % slower, cooldown 12.
    ILevelBuff* buff = BarbedDefenseBuff::Create(
        hero->sceneObject(), AbilityRow(BuffType::BarbedDefense, "a:4\nb:50\nc:50\nd:12"), buffHelper);
    buff->SetFinishCallback([this] { ++finished; });

    buff->Apply(&button);
    Change(heroHealth, 30.0f, ReasonChangeHP::Enemy, enemy);
    EXPECT_FLOAT_EQ(enemyHealth.GetCurrentHealthPoint(), 95.0f) << "5 of the hero's 10, whatever the enemy dealt";
    Change(heroHealth, 1.0f, ReasonChangeHP::Enemy, enemy);
    EXPECT_FLOAT_EQ(enemyHealth.GetCurrentHealthPoint(), 90.0f);
    Change(heroHealth, 5.0f, ReasonChangeHP::Trap);
    Change(heroHealth, 5.0f, ReasonChangeHP::Fall);
    EXPECT_FLOAT_EQ(enemyHealth.GetCurrentHealthPoint(), 90.0f) << "no enemy, nothing returned";
    // The 5 has to be worked out apart from this record: a share written back into it would weaken
    // the hero's own blows and shrink the next return.
    EXPECT_FLOAT_EQ(hero->GetHitInfo()->ChangeHP, 10.0f) << "the hero's own record stays";

    battle.StepSeconds(4.1);
    EXPECT_EQ(finished, 1);
    Change(heroHealth, 1.0f, ReasonChangeHP::Enemy, enemy);
    EXPECT_FLOAT_EQ(enemyHealth.GetCurrentHealthPoint(), 90.0f) << "the period is over";
    battle.ExpectNoErrors();
}

TEST_F(DefensiveAbilitiesTest, BarbedDefenceSlowsTheHeroAndARestartGivesBackTheSpeedFromBeforeIt) {
    Player::Player* hero = battle.SpawnHero({0.0f, 0.0f});
    ASSERT_NE(hero, nullptr);
    ASSERT_FLOAT_EQ(hero->Speed, 5.0f);
    ILevelBuff* buff = BarbedDefenseBuff::Create(
        hero->sceneObject(), AbilityRow(BuffType::BarbedDefense, "a:4\nb:50\nc:40\nd:12"), buffHelper);
    buff->Apply(nullptr);
    EXPECT_FLOAT_EQ(hero->Speed, 3.0f);
    battle.StepSeconds(1.0);
    // The speed is now 3, which is 5 less 40 %. A restart that slowed it again would give 1.8, and
    // one that stored 3 as the speed to give back would leave the hero slow after the end.
    buff->Apply(nullptr);
    EXPECT_FLOAT_EQ(hero->Speed, 3.0f) << "slowed once, not twice";
    battle.StepSeconds(4.1);
    EXPECT_FLOAT_EQ(hero->Speed, 5.0f);
}

// The bubble on a unit: 10 s, 40 % absorbed, 3 hits counted, the HUD's counter recorded.
class SwampBubbleTest : public DefensiveAbilitiesTest {
protected:
    SwampBubbleTest() {
        // The cast gives the tests ShowProfile and the counter's callback, which they call on the
        // bubble's own type. The hero member is already initialized when this body runs.
        bubble = static_cast<SwampBubbleBuff*>(SwampBubbleBuff::Create(
            hero.sceneObject(), AbilityRow(BuffType::SwampBubble, "a:10\nb:40\nc:3\nd:50\ne:15"), buffHelper));
        bubble->SetFinishCallback([this] { ++finished; });
        bubble->SetRefreshCountAction([this](std::int32_t count) { counter.push_back(count); });
    }

    Units::HealthController& hero = Unit();
    SwampBubbleBuff* bubble = nullptr;
    std::vector<std::int32_t> counter;
};

TEST_F(SwampBubbleTest, HitsAreWeakenedAndOnceTheBubbleFormedCountedUntilItExplodes) {
    EXPECT_FLOAT_EQ(bubble->GetCooldownTime(), 15.0f);
    EXPECT_EQ(bubble->GetPlayerProfileType(), Player::PlayerProfileType::SwampBubble);
    bubble->Apply(&button);
    Change(hero, 10.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 94.0f) << "forming: weakened, not counted";
    EXPECT_TRUE(counter.empty());

    // Stands in for the animation's call, which the test makes itself. The count starts at c:3
    // only here, so the earlier hit is missing from it.
    bubble->ShowProfile(); // the bubble's animation: it has formed
    EXPECT_EQ(counter, std::vector<std::int32_t>{3});
    Change(hero, -4.0f, ReasonChangeHP::Heal);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 98.0f) << "a heal passes unchanged and uncounted";
    Change(hero, 0.0f);
    Change(hero, 10.0f);
    Change(hero, 10.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 86.0f);
    EXPECT_EQ(counter, (std::vector<std::int32_t>{3, 2, 1})) << "a hit of 0 is not counted";
    EXPECT_EQ(finished, 0);

    Change(hero, 10.0f);
    // The third hit takes 6 like the others, 86 to 80, so the weakening has to be applied before
    // the explosion removes it.
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 80.0f) << "the last counted hit is weakened too";
    EXPECT_EQ(counter.back(), 0) << "the counter hides";
    EXPECT_EQ(finished, 1) << "the explosion ends the ability at once";
    Change(hero, 10.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 70.0f) << "nothing weakens damage afterwards";
    // 11 s is past the 10 s period, which must not report a second end after the explosion.
    battle.StepSeconds(11.0);
    EXPECT_EQ(finished, 1) << "the period's own end was stopped";
    battle.ExpectNoErrors();
}

TEST_F(SwampBubbleTest, AtTheFadeTheCounterHidesAndTheAbilityEndsAfterTheFade) {
    bubble->Apply(nullptr);
    bubble->ShowProfile();
    Change(hero, 10.0f);
    // The one counted hit left 2, so the 0 comes from the fade and not from hits. Health is 94 at
    // this point, and the next hit takes the full 10 from it.
    battle.StepSeconds(10.1);
    EXPECT_EQ(counter, (std::vector<std::int32_t>{3, 2, 0}));
    EXPECT_EQ(finished, 1);
    Change(hero, 10.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 84.0f);

    bubble->Apply(nullptr); // a new use counts from the start
    bubble->ShowProfile();
    EXPECT_EQ(counter.back(), 3);
}

TEST_F(SwampBubbleTest, ARestartKeepsOneChangeFunction) {
    bubble->Apply(nullptr);
    bubble->Apply(nullptr);
    // Two change functions at once would let only 3.6 of the 10 through and leave 96.4.
    Change(hero, 10.0f);
    EXPECT_FLOAT_EQ(hero.GetCurrentHealthPoint(), 94.0f) << "weakened once, not twice";
}

TEST_F(SwampBubbleTest, AnAbsorbedShareAbove100IsClampedSoCountedHitsDealNothing) {
    Units::HealthController& other = Unit();
    auto* full = static_cast<SwampBubbleBuff*>(SwampBubbleBuff::Create(
        other.sceneObject(), AbilityRow(BuffType::SwampBubble, "a:10\nb:150\nc:3\nd:50\ne:15"), buffHelper));
    // Left at 150 %, the share would turn a hit of 10 into -5, a gain; clamped to 100 % it gives
    // 0.
    full->Apply(nullptr);
    full->ShowProfile();
    Change(other, 10.0f);
    EXPECT_FLOAT_EQ(other.GetCurrentHealthPoint(), 100.0f);
}

} // namespace
} // namespace Game::Buffs
