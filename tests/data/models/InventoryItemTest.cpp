/*
 * Checks how an item's count and status flags change, and the exact text it is saved as. Counts
 * are 32-bit and saturate at both ends; removing also stops at zero, while adding may take a count
 * negative. Status can be set as one mask or flag by flag, and both routes reach the same four
 * flags, which also decide whether an item with no count is empty.
 */
#include "data/models/InventoryItem.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace Metagame::MetagameTablesData::InventoryItems {
namespace {

TEST(InventoryItemTest, CountsChangeWithoutBoundBelowButNeverRemoveBelowZero) {
    InventoryItem item("gold", 3);
    // Asking for more than is held takes what there is: 3 - 10 would be -7, and the count stops at
    // 0.
    item.Remove(10);
    EXPECT_EQ(item.Count(), 0);
    item.Add(5);
    // A negative amount reverses either call. Here 0 + 5 - 2 gives 3, and removing -4 below raises
    // that to 7.
    item.Add(-2);
    EXPECT_EQ(item.Count(), 3);
    item.Remove(-4);
    EXPECT_EQ(item.Count(), 7);
    item.Clear();
    EXPECT_EQ(item.Count(), 0);
}

TEST(InventoryItemTest, CountsSaturateInsteadOfWrapping) {
    InventoryItem item("gold", std::numeric_limits<std::int32_t>::max());
    item.Add(1);
    EXPECT_EQ(item.Count(), std::numeric_limits<std::int32_t>::max());
    // The smallest 32-bit value has no positive counterpart in 32 bits, so negating it before
    // adding would overflow. The count has to stay at the maximum.
    item.Remove(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(item.Count(), std::numeric_limits<std::int32_t>::max());
}

TEST(InventoryItemTest, AddAndRemoveHoldAtTheLimitsAndRemoveNeverGoesBelowZero) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t held;
        std::int32_t n;
        std::int32_t added;   // after Add(n)
        std::int32_t removed; // after Remove(n)
    };
    // Row {0, Min} removes -2147483648, which asks for 2147483648, one more than Max, so Max is
    // kept. Row {-5, Min} reaches 2147483643, which fits and is Max - 4. Rows starting at Min end
    // at 0 after a removal, even when the exact result is far below zero.
    const Case cases[] = {
        {Max, 1, Max, Max - 1}, {Max, Max, Max, 0},      {Min, -1, Min, 0},   {Min, Min, Min, 0}, {Min, 1, Min + 1, 0},
        {0, Min, Min, Max},     {-5, Min, Min, Max - 4}, {Max, Min, -1, Max}, {Min, Max, -1, 0},  {3, -1, 2, 4},
    };
    for (const Case& c : cases) {
        InventoryItem added("gold", c.held);
        added.Add(c.n);
        EXPECT_EQ(added.Count(), c.added) << c.held << " + " << c.n;
        InventoryItem removed("gold", c.held);
        removed.Remove(c.n);
        EXPECT_EQ(removed.Count(), c.removed) << c.held << " - " << c.n;
    }
}

TEST(InventoryItemTest, EmptinessIgnoresRemovable) {
    struct Case {
        int count;
        InventoryItemStatus status;
        bool empty;
    };
    // With a count of 0, a flag other than Removable still makes the item worth keeping.
    const Case cases[] = {
        {0, InventoryItemStatus::None, true},      {0, InventoryItemStatus::Removable, true},
        {0, InventoryItemStatus::Equipped, false}, {0, InventoryItemStatus::Opened, false},
        {0, InventoryItemStatus::Unlock, false},   {1, InventoryItemStatus::None, false},
    };
    for (const Case& c : cases) {
        InventoryItem item("x", c.count);
        item.SetStatus(c.status);
        EXPECT_EQ(item.IsEmpty(), c.empty) << c.count << " " << static_cast<int>(c.status);
    }
}

TEST(InventoryItemTest, StatusMaskSetsAndClearsEachFlag) {
    InventoryItem item("x", 0);
    item.SetStatus(static_cast<InventoryItemStatus>(15));
    // The second mask replaces the first: the flags behind 2 and 8 go off again, and bit 16
    // belongs to no flag, so it is missing when the status is read back as 5.
    item.SetStatus(static_cast<InventoryItemStatus>(5 | 16));
    EXPECT_TRUE(item.Removable());
    EXPECT_FALSE(item.Equiped());
    EXPECT_TRUE(item.Opened());
    EXPECT_FALSE(item.Unlock());
    EXPECT_EQ(item.GetStatus(), static_cast<InventoryItemStatus>(5));
}

TEST(InventoryItemTest, AddFlagOnlyWhenSet) {
    using Extension = InventoryItemStatusExtension;
    EXPECT_EQ(Extension::AddFlag(InventoryItemStatus::Opened, InventoryItemStatus::Unlock, true),
              InventoryItemStatus::Opened | InventoryItemStatus::Unlock);
    EXPECT_EQ(Extension::AddFlag(InventoryItemStatus::Opened, InventoryItemStatus::Unlock, false),
              InventoryItemStatus::Opened);
}

TEST(InventoryItemTest, CopyTakesIdCountAndFlags) {
    InventoryItem source("bomb", 4);
    source.SetEquiped(true);
    source.SetUnlock(true);
    InventoryItem target("gold", 1);
    // The source lacks this flag, so equality after the copy shows that flags are replaced and not
    // merged.
    target.SetRemovable(true);
    target.Copy(source);
    EXPECT_EQ(target, source);
}

TEST(InventoryItemTest, SavedFormKeysFlagsByTheirBackingFields) {
    InventoryItem item("sword", 2);
    item.SetRemovable(true);
    item.SetOpened(true);
    const std::string json = Runtime::ToJson(item);
    // The whole text is compared, so key order matters as well as spelling, and each flag is saved
    // as its own boolean instead of one mask.
    EXPECT_EQ(json, R"({"_id":"sword","_count":2,"<Removable>k__BackingField":true,)"
                    R"("<Equiped>k__BackingField":false,"<Opened>k__BackingField":true,)"
                    R"("<Unlock>k__BackingField":false})");
    const auto read = Runtime::FromJson<InventoryItem>(json);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, item);
    EXPECT_EQ(read->Count(), 2);
}

} // namespace
} // namespace Metagame::MetagameTablesData::InventoryItems
