/*
 * Pins down how a damage or heal record is built, copied, read from JSON and passed through change
 * functions. The two filling constructors give either a range or one fixed amount, and UseRandom
 * tells them apart, which is why the copy tests watch that flag closely. The later tests cover
 * ApplyChangeFunctions and FunctionList, where the last registered function's return value is the
 * result. Records go through the change functions by reference, so the checks compare addresses as
 * well as amounts.
 */
#include "game/units/ChangeHPInfo.h"

#include "platform/runtime/Json.h"
#include "game/units/FunctionList.h"
#include "game/units/IDamageChanger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Units {
namespace {

TEST(ChangeHPInfoTest, ConstructorsFillARangeOrAFixedRecordAndKeepTheRestAtTheDefaults) {
    const ChangeHPInfo empty;
    EXPECT_EQ(empty.SideEffectDamage, nullptr);
    EXPECT_EQ(empty.ReasonChange, ReasonChangeHP::Unknown);
    EXPECT_EQ(empty.TypeChangeHP, TypeChangeHP::Decrease);
    EXPECT_TRUE(empty.UseRandom);
    EXPECT_EQ(empty.MinChangeHP, 0.0f);
    EXPECT_EQ(empty.MaxChangeHP, 0.0f);
    EXPECT_EQ(empty.Factor, 1.0f);
    EXPECT_EQ(empty.ChangeHP, 0.0f);
    EXPECT_EQ(empty.SideType, FlyDamageSideType::Back);
    EXPECT_EQ(empty.EnemyController, nullptr);

    auto poison = std::make_shared<SideEffectDamage>(SideEffectDamageType::Poison, nullptr);
    const ChangeHPInfo range(poison, ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 10.0f, 20.0f, nullptr);
    EXPECT_EQ(range.SideEffectDamage, poison);
    EXPECT_TRUE(range.UseRandom);
    EXPECT_EQ(range.MinChangeHP, 10.0f);
    EXPECT_EQ(range.MaxChangeHP, 20.0f);
    EXPECT_EQ(range.Factor, 1.0f);
    EXPECT_EQ(range.ChangeHP, 0.0f);
    EXPECT_EQ(range.SideType, FlyDamageSideType::Back);

    const ChangeHPInfo fixed(nullptr, ReasonChangeHP::Heal, TypeChangeHP::Increase, 30.0f, 0.5f,
                             FlyDamageSideType::Left);
    // Amount and factor are stored apart: ChangeHP stays 30 and is not multiplied by 0.5 on
    // construction.
    EXPECT_FALSE(fixed.UseRandom);
    EXPECT_EQ(fixed.ChangeHP, 30.0f);
    EXPECT_EQ(fixed.Factor, 0.5f);
    EXPECT_EQ(fixed.SideType, FlyDamageSideType::Left);
    EXPECT_EQ(fixed.MinChangeHP, 0.0f);
    EXPECT_EQ(fixed.MaxChangeHP, 0.0f);
}

TEST(ChangeHPInfoTest, SetAndTheCopyConstructorCopyEverythingButUseRandomAndShareTheSideEffect) {
    auto stun = std::make_shared<SideEffectDamage>(SideEffectDamageType::Stun, nullptr);
    ChangeHPInfo fixed(stun, ReasonChangeHP::Trap, TypeChangeHP::SuperAttackDecrease, 7.0f, 0.25f,
                       FlyDamageSideType::Right);
    // The fixed constructor leaves the range at 0, which is also the default, so a copy that
    // dropped these two fields would go unnoticed without values of their own.
    fixed.MinChangeHP = 1.0f;
    fixed.MaxChangeHP = 9.0f;

    const ChangeHPInfo copy(fixed);
    EXPECT_TRUE(copy.UseRandom) << "a copy of a fixed record draws again";
    ChangeHPInfo target;
    // Starts out different from the source's default of true, so a Set that copied the flag would
    // show up here.
    target.UseRandom = false;
    ChangeHPInfo source;
    target.Set(source);
    EXPECT_FALSE(target.UseRandom) << "Set leaves the target's own flag";

    target.Set(fixed);
    for (const ChangeHPInfo* record : {&copy, static_cast<const ChangeHPInfo*>(&target)}) {
        EXPECT_EQ(record->ReasonChange, ReasonChangeHP::Trap);
        EXPECT_EQ(record->TypeChangeHP, TypeChangeHP::SuperAttackDecrease);
        EXPECT_EQ(record->MinChangeHP, 1.0f);
        EXPECT_EQ(record->MaxChangeHP, 9.0f);
        EXPECT_EQ(record->Factor, 0.25f);
        EXPECT_EQ(record->ChangeHP, 7.0f);
        EXPECT_EQ(record->SideType, FlyDamageSideType::Right);
        EXPECT_EQ(record->SideEffectDamage, stun);
    }
    // The side effect is held by shared pointer, so a change made through one owner reaches every
    // record that points to it.
    stun->SideEffectDamageType = SideEffectDamageType::Shock;
    EXPECT_EQ(target.SideEffectDamage->SideEffectDamageType, SideEffectDamageType::Shock);
    EXPECT_EQ(fixed.SideEffectDamage->SideEffectDamageType, SideEffectDamageType::Shock);
}

TEST(ChangeHPInfoTest, AuthoredRecordsReadTheirPlainFields) {
    std::shared_ptr<ChangeHPInfo> record;
    std::string error;
    // Enums are authored as numbers: 4 reads as Trap and 1 as Right, so renumbering either enum
    // would change the meaning of existing data.
    ASSERT_TRUE(Runtime::ReadValue(
        Runtime::Json::parse(R"({"ReasonChange": 4, "UseRandom": false, "ChangeHP": 12.5, "SideType": 1})"), record,
        error))
        << error;
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ReasonChange, ReasonChangeHP::Trap);
    EXPECT_FALSE(record->UseRandom);
    EXPECT_EQ(record->ChangeHP, 12.5f);
    EXPECT_EQ(record->SideType, FlyDamageSideType::Right);
    EXPECT_EQ(record->Factor, 1.0f) << "a field left out keeps its default";

    // The record still holds the object from the first read, so this shows that a failed read
    // names the bad field and leaves the old object in place.
    EXPECT_FALSE(Runtime::ReadValue(Runtime::Json::parse(R"({"ChangeHP": "ten"})"), record, error));
    EXPECT_NE(error.find("ChangeHP"), std::string::npos) << error;
    EXPECT_EQ(record->ChangeHP, 12.5f) << "a bad record loses nothing that was read before";
}

TEST(ChangeHPInfoTest, ChangeListsUseWhatTheLastFunctionReturns) {
    ChangeHPInfo other;
    other.ChangeHP = 5.0f;
    // The return type must be spelled out: a lambda would otherwise deduce a value, and the
    // address check below needs the very same object back.
    const ChangeHPFunc doubleInPlace = [](ChangeHPInfo& record) -> ChangeHPInfo& {
        record.ChangeHP *= 2.0f;
        return record;
    };
    const ChangeHPFunc replace = [&other](ChangeHPInfo&) -> ChangeHPInfo& { return other; };

    struct Case {
        const char* name;
        std::vector<ChangeHPFunc> functions;
        const ChangeHPInfo* expected;
        float expectedChangeHP;
    };
    ChangeHPInfo record;
    // Each function receives the original record, not what the one before it returned. In "replace
    // then double" the 10 in record becomes 20 while other keeps its 5.
    const Case cases[] = {
        {"empty", {}, &record, 10.0f},
        {"double then replace", {doubleInPlace, replace}, &other, 5.0f},
        {"replace then double", {replace, doubleInPlace}, &record, 20.0f},
        {"double twice", {doubleInPlace, doubleInPlace}, &record, 40.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one record because expected points at it, so the amount changed by the
        // previous case has to be put back.
        record.ChangeHP = 10.0f;
        ChangeHPFuncList list;
        for (const ChangeHPFunc& function : c.functions)
            list.Register(function);
        ChangeHPInfo& result = ApplyChangeFunctions(list, record);
        EXPECT_EQ(&result, c.expected);
        EXPECT_EQ(result.ChangeHP, c.expectedChangeHP);
    }
}

TEST(FunctionListTest, RegisteringTwiceCallsTwiceAndUnregisteringRemovesTheLastOccurrence) {
    std::vector<std::string> calls;
    const FunctionList<bool()>::Function yes = [&calls] {
        calls.push_back("yes");
        return true;
    };
    const FunctionList<bool()>::Function no = [&calls] {
        calls.push_back("no");
        return false;
    };
    FunctionList<bool()> list;
    EXPECT_FALSE(list.Invoke(false)) << "an empty list gives the fallback";
    list.Register(yes);
    list.Register(no);
    list.Register(yes);
    EXPECT_TRUE(list.Invoke(false));
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no", "yes"}));

    calls.clear();
    // Takes out the third entry, leaving yes, no. Removing the first one instead would leave no,
    // yes and Invoke would return true.
    list.Unregister(yes);
    EXPECT_FALSE(list.Invoke(true)) << "the last yes went, so no is last";
    EXPECT_EQ(calls, (std::vector<std::string>{"yes", "no"}));

    // Unregistering an unknown function is a quiet no-op, so both entries stay.
    list.Unregister([] { return true; }); // never registered
    EXPECT_EQ(list.size(), 2u);
    EXPECT_THROW(list.Register(FunctionList<bool()>::Function{}), std::invalid_argument);
}

} // namespace
} // namespace Game::Units
