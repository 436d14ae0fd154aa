/*
 * Tests the pieces that the abilities are built from: reading a parameter cell, rounding hits,
 * finding an effect record, and registering a function that changes the weapon's hits. The first
 * three work on plain values and records made in the test. The registration tests share a fixture
 * with a hero and a sword, and tell how many registrations are active from what a hit of 10
 * becomes, as each one doubles it.
 */
#include "game/buffs/BuffEffectLoader.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/BuffParameters.h"
#include "game/buffs/ChangeFunctionRegistration.h"
#include "game/buffs/HitRounding.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"
#include "tests/game/buffs/BuffTestDoubles.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace Game::Buffs;
using Game::Units::ChangeHPFunc;
using Game::Units::ChangeHPInfo;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;

TEST(BuffParametersTest, ValuesAreReadByPositionWhateverTheirKeys) {
    // The second argument is how many pairs the ability needs; fewer make the cell incomplete,
    // more are ignored.
    const BuffParameters named("Duration:4\nPercent:50\nCooldown:12.5", 3);
    const BuffParameters renamed("a:4\nb:50\nc:12.5", 3);
    for (const BuffParameters* parameters : {&named, &renamed}) {
        EXPECT_TRUE(parameters->complete());
        EXPECT_FLOAT_EQ(parameters->GetFloat(0), 4.0f);
        EXPECT_EQ(parameters->GetInt(1), 50);
        EXPECT_FLOAT_EQ(parameters->GetFloat(2), 12.5f);
    }
    EXPECT_TRUE(BuffParameters("a:1\nb:2\nc:3\nd:4", 3).complete()) << "extra pairs are not read";
}

// A short cell and a bad value are treated differently. Here one missing pair of three voids the
// two that are present, and even a fallback of 1 is passed over in favour of 0.
TEST(BuffParametersTest, AShortCellMakesEveryValueZeroEvenWithAFallback) {
    for (const char* cell : {"", "Duration:4\nPercent:50"}) {
        const BuffParameters parameters(cell, 3);
        EXPECT_FALSE(parameters.complete()) << cell;
        EXPECT_FLOAT_EQ(parameters.GetFloat(0, 1.0f), 0.0f) << cell;
        EXPECT_EQ(parameters.GetInt(1, 1), 0) << cell;
        EXPECT_FLOAT_EQ(parameters.GetFloat(2), 0.0f) << cell;
    }
}

TEST(BuffParametersTest, AnUnparsableValueGivesTheFallback) {
    struct Case {
        const char* value;
        float asFloat;
        std::int32_t asInt;
    };
    // Each value is read both ways: "2.5" is a valid float but gives the fallback 0 as an integer,
    // and the spaces around 7 do not matter. With no fallback named, the fallback is 0.
    const std::vector<Case> cases = {
        {"abc", 0.0f, 0}, {"", 0.0f, 0},     {"2.5", 2.5f, 0}, // not an integer
        {" 7 ", 7.0f, 7}, {"-3", -3.0f, -3},
    };
    for (const Case& c : cases) {
        const BuffParameters parameters(std::string("x:") + c.value, 1);
        EXPECT_FLOAT_EQ(parameters.GetFloat(0), c.asFloat) << c.value;
        EXPECT_EQ(parameters.GetInt(0), c.asInt) << c.value;
    }
    const BuffParameters bad("x:abc", 1);
    EXPECT_FLOAT_EQ(bad.GetFloat(0, 1.0f), 1.0f) << "an ability may name another default";
    EXPECT_EQ(bad.GetInt(0, 1), 1);
}

TEST(BuffParametersTest, ReadingPastTheCountIsAProgrammingError) {
    // The cell has a second pair, but the declared count of 1 sets the limit, so index 1 throws.
    // The empty cell below shows that the index is checked even when every value would read as 0.
    const BuffParameters parameters("a:1\nb:2", 1);
    EXPECT_THROW(parameters.GetFloat(1), std::out_of_range);
    EXPECT_THROW(BuffParameters("", 1).GetInt(1), std::out_of_range);
}

TEST(HitRoundingTest, PercentChangesAndSharesRoundHalvesToEven) {
    // Serves both tables: in the first the percentage is added to the value, in the second it is
    // the part taken of it.
    struct Case {
        float value;
        float percent;
        float expected;
    };
    // A hit raised (or lowered) by a percentage.
    const std::vector<Case> changes = {
        {5.0f, 50.0f, 8.0f},  // 7.5
        {5.0f, 30.0f, 6.0f},  // 6.5
        {4.0f, 50.0f, 6.0f},  // 6
        {5.0f, -50.0f, 2.0f}, // 2.5
        {7.0f, -50.0f, 4.0f}, // 3.5
        {10.0f, 0.0f, 10.0f},
    };
    for (const Case& c : changes)
        EXPECT_EQ(AddPercent(c.value, c.percent), c.expected) << c.value << " by " << c.percent << " %";
    // A share of a hit (the vampire's heal).
    const std::vector<Case> shares = {
        {10.0f, 25.0f, 2.0f}, // 2.5
        {14.0f, 25.0f, 4.0f}, // 3.5
        {10.0f, -25.0f, -2.0f},
    };
    // Halves go to the even neighbour on both sides of zero: 10 * 25 / 100 = 2.5 gives 2, 3.5
    // gives 4 and -2.5 gives -2. Rounding halves away from zero would give 3, 4 and -3.
    for (const Case& c : shares)
        EXPECT_EQ(RoundHalfToEven(c.value * c.percent / 100.0f), c.expected) << c.percent << " % of " << c.value;
}

// Two unrelated record types with no content; the lookup has only their type to tell them apart.
class TestEffectSettings : public Engine::DataAsset {};
class OtherEffectSettings : public Engine::DataAsset {};

TEST(BuffEffectsSettingsTest, TheFirstEntryOfTheTypeCountsAndMustBeTheAbilitysRecord) {
    Halvo::Testing::TestWorld world;
    // The settings refer to these records by plain pointer, so the records are declared first and
    // outlive them.
    auto first = std::make_unique<TestEffectSettings>();
    auto second = std::make_unique<TestEffectSettings>();
    auto other = std::make_unique<OtherEffectSettings>();
    BuffEffectsSettings settings;
    settings.Settings = {{BuffType::HeavyAttacks, other.get()},
                         {BuffType::ExchangeDamage, first.get()},
                         {BuffType::ExchangeDamage, second.get()}};
    EXPECT_EQ(settings.GetSetting(BuffType::ExchangeDamage), first.get());
    EXPECT_EQ(settings.GetSetting(BuffType::VampireWeapon), nullptr);

    Testing::BuffHelperDouble helper;
    EXPECT_EQ(BuffEffectLoader::FindSettings<TestEffectSettings>(helper, BuffType::ExchangeDamage), nullptr)
        << "no settings asset";
    helper.settings = &settings;
    EXPECT_EQ(BuffEffectLoader::FindSettings<TestEffectSettings>(helper, BuffType::ExchangeDamage), first.get());
    // The entry exists and holds a record, but of the other class, so the typed lookup must give
    // null and not a wrongly cast pointer.
    EXPECT_EQ(BuffEffectLoader::FindSettings<TestEffectSettings>(helper, BuffType::HeavyAttacks), nullptr)
        << "a record of another type gives none";
}

class ChangeFunctionRegistrationTest : public ::testing::Test {
protected:
    // The weapon's answer for a hit of 10 after its attack functions.
    float Hit() {
        // Starts from a new record each time, so the result depends only on the registrations now
        // active: 10 for none, 20 for one, 40 for two.
        ChangeHPInfo record;
        record.ChangeHP = 10.0f;
        weapon->ApplyChangeAttackFunctions(record);
        return record.ChangeHP;
    }

    // Members are initialised in the order they are declared, so the world must stay ahead of the
    // hero and the weapon created in it.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    Game::Units::Weapons::WeaponDamager* weapon =
        Engine::SceneObject::Create("Sword", hero)->AddComponent<Game::Units::Weapons::WeaponDamager>();
    // Changes the record in place and returns that same record. Without the explicit return type
    // the lambda would return a copy.
    ChangeHPFunc doubling = [](ChangeHPInfo& info) -> ChangeHPInfo& {
        info.ChangeHP *= 2.0f;
        return info;
    };
};

TEST_F(ChangeFunctionRegistrationTest, RegistrationsAreAMultisetAndReregisterLeavesOne) {
    AttackChangeRegistration registration;
    registration.Reset(FindAttackChanger(*hero), doubling);
    ASSERT_EQ(registration.changer(), weapon) << "the weapon is found among the descendants";

    registration.Register();
    registration.Register();
    EXPECT_EQ(Hit(), 40.0f) << "registered twice, run twice";
    // Takes two registrations down to one, and the repeat below shows that one stays one: the
    // result does not depend on how many there were.
    registration.Reregister();
    EXPECT_EQ(Hit(), 20.0f);
    registration.Reregister();
    EXPECT_EQ(Hit(), 20.0f);
    registration.Unregister();
    EXPECT_EQ(Hit(), 10.0f);
    // One more withdrawal than there were registrations must leave the count at 0 and not push it
    // below.
    registration.Unregister();
    EXPECT_EQ(registration.count(), 0);
    EXPECT_EQ(Hit(), 10.0f);
}

TEST_F(ChangeFunctionRegistrationTest, WhatIsHeldIsWithdrawnWhenTheHolderGoes) {
    {
        // Goes out of scope with two registrations still active, so the hit of 10 after the block
        // shows that its destructor withdraws both.
        AttackChangeRegistration registration;
        registration.Reset(weapon, doubling);
        registration.Register();
        registration.Register();
        EXPECT_EQ(Hit(), 40.0f);
    }
    EXPECT_EQ(Hit(), 10.0f);

    AttackChangeRegistration outlived;
    outlived.Reset(weapon, doubling);
    outlived.Register();
    // Destroys the weapon along with its object, so the fixture's pointer is no longer valid and
    // Hit() must not be called after this.
    Engine::Object::DestroyImmediate(&weapon->sceneObject());
    outlived.UnregisterAll(); // the weapon went first: nothing to do
    EXPECT_EQ(outlived.changer(), nullptr);
}

TEST_F(ChangeFunctionRegistrationTest, WithoutAChangerNothingHappens) {
    Engine::SceneObject* bare = Engine::SceneObject::Create("Bare");
    AttackChangeRegistration registration;
    // The bare object has no weapon beneath it, so the registration gets no changer, and
    // registering then leaves the count at 0.
    registration.Reset(FindAttackChanger(*bare), doubling);
    registration.Register();
    EXPECT_EQ(registration.count(), 0);
    registration.Unregister();
    // Goes through the hero's sword, which must not have picked up the function meant for the bare
    // object.
    EXPECT_EQ(Hit(), 10.0f);
}

} // namespace
