/*
 * Checks records, types that list their members through the HALVO_FIELDS macros, and ForEachField,
 * which hands a visitor each stored name with a reference to the member. The small types cover a
 * flat record, a three-level chain, a private member, an empty list and a type without a list. The
 * static_asserts test the traits at build time, so breaking one stops the compile. The tests then
 * check order, writing and constness at run time.
 */
#include "platform/runtime/Record.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

namespace {

enum class CurrencyType { None = 0, Coins = 1, Gems = 2 };

// The stored name is given apart from the member's own name, so the two may differ, as they do for
// currencyType.
struct PriceCurrency {
    CurrencyType currencyType = CurrencyType::None;
    int count = 0;
    HALVO_FIELDS(PriceCurrency,
        HALVO_FIELD(currencyType, "<CurrencyType>k__BackingField"),
        HALVO_FIELD(count, "count"))
};

struct Base {
    int id = 1;
    std::string title = "base";
    HALVO_FIELDS(Base, HALVO_FIELD(id, "_id"), HALVO_FIELD(title, "title"))
};

// Only the direct base is named; its own list brings in what it inherits. Leaf therefore counts
// two fields from Base, one from here and one of its own, which makes 4.
struct Middle : Base {
    int level = 2;
    HALVO_FIELDS_DERIVED(Middle, Base, HALVO_FIELD(level, "level"))
};

struct Leaf : Middle {
    int depth = 3;
    HALVO_FIELDS_DERIVED(Leaf, Middle, HALVO_FIELD(depth, "depth"))
};

// The list stands inside the class, where it can name a private member that outside code could
// not.
class Guarded {
public:
    int Secret() const { return _secret; }

    HALVO_FIELDS(Guarded, HALVO_FIELD(_secret, "_secret"))

private:
    int _secret = 5;
};

struct Empty {
    HALVO_FIELDS(Empty)
};

// Has a member but no list, which shows that IsRecord depends on the list and not on the members.
struct NotARecord {
    int value = 0;
};

static_assert(Runtime::IsRecord<PriceCurrency>);
static_assert(Runtime::IsRecord<Leaf>);
static_assert(Runtime::IsRecord<Empty>);
static_assert(!Runtime::IsRecord<NotARecord>);
static_assert(!Runtime::IsRecord<int>);
static_assert(Runtime::FieldCount<Leaf> == 4);
static_assert(Runtime::HasUniqueFieldNames<Leaf>());

// Names visited in order, with each int member's value (-1 for other types).
template <typename Record>
std::vector<std::pair<std::string, int>> Visit(Record& record) {
    std::vector<std::pair<std::string, int>> seen;
    Runtime::ForEachField(record, [&](std::string_view name, auto& member) {
        int value = -1;
        // The visitor is compiled once for each member type, so this must be decided at compile
        // time: with a plain if, assigning a string to value would not compile. Removing const and
        // reference lets the same test match the members of a const record.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, int>) {
            value = member;
        }
        seen.emplace_back(std::string(name), value);
    });
    return seen;
}

using Seen = std::vector<std::pair<std::string, int>>;

TEST(RecordTest, VisitsFieldsInDeclarationOrderUnderStoredNames) {
    PriceCurrency price{CurrencyType::Gems, 12};
    EXPECT_EQ(Visit(price), (Seen{{"<CurrencyType>k__BackingField", -1}, {"count", 12}}));
}

TEST(RecordTest, DerivedRecordListsInheritedFieldsFirst) {
    Leaf leaf;
    EXPECT_EQ(Visit(leaf), (Seen{{"_id", 1}, {"title", -1}, {"level", 2}, {"depth", 3}}));
}

TEST(RecordTest, VisitorWritesThroughToTheRecord) {
    Leaf leaf;
    Runtime::ForEachField(leaf, [](std::string_view, auto& member) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(member)>, int>) {
            member = 40;
        }
    });
    EXPECT_EQ(leaf.id, 40);
    EXPECT_EQ(leaf.level, 40);
    EXPECT_EQ(leaf.depth, 40);
    EXPECT_EQ(leaf.title, "base");
}

TEST(RecordTest, ConstRecordGivesConstMembers) {
    const Leaf leaf;
    int visited = 0;
    Runtime::ForEachField(leaf, [&](std::string_view, auto& member) {
        // The reference has to come off first, because a reference type itself never counts as
        // const and the check would fail for all members.
        static_assert(std::is_const_v<std::remove_reference_t<decltype(member)>>);
        ++visited;
    });
    EXPECT_EQ(visited, 4);
    EXPECT_EQ(Visit(leaf), (Seen{{"_id", 1}, {"title", -1}, {"level", 2}, {"depth", 3}}));
}

TEST(RecordTest, PrivateMembersAreListed) {
    Guarded guarded;
    // Taking int& instead of auto& works only because the record's single field is an int; a field
    // of another type would break the build.
    Runtime::ForEachField(guarded, [](std::string_view name, int& member) {
        EXPECT_EQ(name, "_secret");
        member = 9;
    });
    EXPECT_EQ(guarded.Secret(), 9);
}

TEST(RecordTest, EmptyRecordVisitsNothing) {
    Empty empty;
    EXPECT_TRUE(Visit(empty).empty());
}

} // namespace
