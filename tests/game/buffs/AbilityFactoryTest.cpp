/*
 * Checks the ability factory against a table that gives, for fifteen buff types, the class to
 * expect, a full parameter cell and whether a timer ends the ability. One test builds each row on
 * a fresh object and looks at the class, the component list and the cooldown, and another asks for
 * types that must yield nothing. The last cuts one pair off each cell, applies the ability to the
 * fixture's hero and follows a hit and a single frame through it. That test reuses one hero for
 * all rows, so each ability has to be destroyed before the next is made.
 */
#include "game/buffs/BarbedDefenseBuff.h"
#include "game/buffs/ChainLightningBuff.h"
#include "game/buffs/DamageBlockBuff.h"
#include "game/buffs/DrumOfTerrorBuff.h"
#include "game/buffs/ExchangeDamageBuff.h"
#include "game/buffs/FireHailBuff.h"
#include "game/buffs/FireRingBuff.h"
#include "game/buffs/HeavyAttackBuff.h"
#include "game/buffs/MurmanShellBuff.h"
#include "game/buffs/PeaceEnemyBuff.h"
#include "game/buffs/PoisonWeaponBuff.h"
#include "game/buffs/StoneLookBuff.h"
#include "game/buffs/StrengthOakBuff.h"
#include "game/buffs/SwampBubbleBuff.h"
#include "game/buffs/VampireWeaponBuff.h"
#include "tests/game/buffs/AbilityTestSupport.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using Halvo::Testing::AbilityTest;
using Metagame::MetagameTablesData::PlayerHelpers::BuffType;
using namespace Game::Buffs;

// A null ability gives false, and a class derived from T passes as well as T itself.
template <class T> bool Is(const ILevelBuff* ability) {
    return dynamic_cast<const T*>(ability) != nullptr;
}

struct Registered {
    BuffType type;
    std::function<bool(const ILevelBuff*)> isItsClass;
    // Every value the ability reads, the cooldown 7.
    std::string params;
    // Ends by a timer, not by counted hits or a throw.
    bool timed = true;
};

// The values are read by position, so the order of the pairs matters and the keys are only labels.
// FireHail is the one row whose cooldown is not the last pair.
const std::vector<Registered>& RegisteredTypes() {
    static const std::vector<Registered> types = {
        {BuffType::BlockDamage, Is<DamageBlockBuff>, "Time:3\nCooldown:7"},
        {BuffType::ExchangeDamage, Is<ExchangeDamageBuff>, "Time:3\nPercent:50\nCooldown:7"},
        {BuffType::HeavyAttacks, Is<HeavyAttackBuff>, "Hits:3\nPercent:50\nCooldown:7", false},
        {BuffType::PeaceEnemy, Is<PeaceEnemyBuff>, "Time:3\nPercent:50\nCooldown:7"},
        {BuffType::VampireWeapon, Is<VampireWeaponBuff>, "Time:3\nPercent:25\nCooldown:7"},
        {BuffType::SwampBubble, Is<SwampBubbleBuff>, "Time:3\nAbsorb:40\nCount:3\nExplosion:50\nCooldown:7"},
        {BuffType::BarbedDefense, Is<BarbedDefenseBuff>, "Time:3\nReturn:50\nSlowing:30\nCooldown:7"},
        {BuffType::StrengthOak, Is<StrengthOakBuff>, "Time:3\nPercent:50\nSlowing:30\nCooldown:7"},
        {BuffType::PoisonWeapon, Is<PoisonWeaponBuff>, "Time:3\nPercent:10\nPoison:2\nCooldown:7"},
        {BuffType::StoneLook, Is<StoneLookBuff>, "Time:3\nCooldown:7"},
        {BuffType::FireRing, Is<FireRingBuff>, "Time:3\nPercent:50\nTick:1\nCooldown:7"},
        {BuffType::ChainLightning, Is<ChainLightningBuff>, "Time:3\nPercent:50\nCooldown:7"},
        {BuffType::DrumOfTerror, Is<DrumOfTerrorBuff>, "Time:3\nCooldown:7"},
        {BuffType::MurmanShell, Is<MurmanShellBuff>, "Charge:2\nDamage:100\nSelf:10\nCooldown:7", false},
        {BuffType::FireHail, Is<FireHailBuff>, "Count:3\nDamage:50\nCooldown:7\nTime:3"},
    };
    return types;
}

TEST_F(AbilityTest, EachRegisteredTypeAddsOneComponentOfItsClass) {
    for (const Registered& r : RegisteredTypes()) {
        // A new object for each row keeps the component list compared below free of abilities from
        // earlier rows.
        Engine::SceneObject* target = Engine::SceneObject::Create("Target");
        const ILevelBuff* ability = Make(r.type, r.params, target);
        ASSERT_NE(ability, nullptr) << Runtime::EnumName(r.type);
        EXPECT_TRUE(r.isItsClass(ability)) << Runtime::EnumName(r.type);
        // Comparing the whole list proves both that the returned ability sits on the target and
        // that nothing else of that interface was added. The cast only matches the list's element
        // type.
        EXPECT_EQ(target->GetComponents<ILevelBuff>(), std::vector<ILevelBuff*>{const_cast<ILevelBuff*>(ability)});
        EXPECT_FLOAT_EQ(const_cast<ILevelBuff*>(ability)->GetCooldownTime(), 7.0f) << Runtime::EnumName(r.type);
    }
}

TEST_F(AbilityTest, TypesWithoutACreatorGiveNoAbility) {
    // 0 and the trap buster are never a helper's ability.
    for (BuffType type : {BuffType::Unknown, BuffType::TrapBuff, static_cast<BuffType>(99)}) {
        Engine::SceneObject* target = Engine::SceneObject::Create("Target");
        // Five pairs are as many as the longest row above has, so the null result cannot come from
        // a cell that is too short.
        EXPECT_EQ(Make(type, "a:1\nb:2\nc:3\nd:4\ne:5", target), nullptr) << static_cast<int>(type);
        EXPECT_TRUE(target->GetComponents<ILevelBuff>().empty());
    }
}

TEST_F(AbilityTest, APairShortGivesAnAbilityWithoutCooldownOrDuration) {
    for (const Registered& r : RegisteredTypes()) {
        // Drops the last pair: "Time:3\nCooldown:7" becomes "Time:3". For FireHail this removes
        // the time and leaves "Cooldown:7" in the cell, yet the cooldown must still read 0,
        // because one missing pair voids all the values.
        const std::string shortParams = r.params.substr(0, r.params.rfind('\n'));
        ILevelBuff* ability = Make(r.type, shortParams);
        ASSERT_NE(ability, nullptr) << Runtime::EnumName(r.type);
        EXPECT_EQ(ability->GetCooldownTime(), 0.0f) << Runtime::EnumName(r.type);
        ability->Apply(nullptr);
        EXPECT_EQ(Hit(5.0f), 5.0f) << Runtime::EnumName(r.type) << ": no share";
        // Clears what earlier rows counted, since the finish callbacks of all abilities add to the
        // same fixture counter.
        finished = 0;
        Advance(Frame);
        EXPECT_EQ(finished, r.timed ? 1 : 0) << Runtime::EnumName(r.type) << ": over on the next frame";
        // Left on the hero, this ability could still change the hits and finish counts measured
        // for the next row. The cast gets from the ability interface to the component that can be
        // destroyed.
        Engine::Object::DestroyImmediate(dynamic_cast<Engine::Component*>(ability));
    }
}

} // namespace
