/*
 * Exercises an offer record on its own: what counts as bought, when it expires and how the expiry
 * is kept. A purchase is recorded either for single rows or for the whole offer, and the queries
 * combine the two. The expiry is an instant shown in local time, so the tests fix the clock and
 * the zone offset to get exact hours.
 */
#include "metagame/offers/UserOffer.h"

#include "tests/common/Scenario.h"

#include "core/time/GameDateTime.h"

#include "platform/runtime/TimeZone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::UserOffer;
using Runtime::DateTime;
using Runtime::DateTimeKind;
using Runtime::TimeSpan;

TEST(UserOfferTest, ANewRecordIsNewAndUnbought) {
    Halvo::Testing::Scenario scenario;
    const DateTime expire = DateTime::Now().AddHours(24);
    const UserOffer record("Offer_A", expire);
    EXPECT_EQ(record.id, "Offer_A");
    EXPECT_TRUE(record.isNew);
    EXPECT_EQ(record.expire(), expire);
    // Later tests rely on this: the expiry is given back as local time.
    EXPECT_EQ(record.expire().Kind(), DateTimeKind::Local);
    EXPECT_FALSE(record.purchased());
    EXPECT_TRUE(record.purchasedItems().empty());
}

// The rows asked about must all be in the bought list, in any order. An empty set of rows does not
// count as bought by itself; only the whole-offer flag makes it so.
TEST(UserOfferTest, BoughtThroughEveryRowOrTheWholeOffer) {
    OfferItemsModel a("Items_A", "p", 0, {}), b("Items_B", "p", 0, {});
    const struct {
        const char* name;
        bool whole;
        std::vector<std::string> bought;
        std::vector<OfferItemsModel*> rows;
        bool expected;
    } cases[] = {
        {"every row", false, {"Items_B", "Items_A"}, {&a, &b}, true},
        {"one row left", false, {"Items_A"}, {&a, &b}, false},
        {"no rows", false, {"Items_A"}, {}, false},
        {"no rows, the whole offer", true, {}, {}, true},
        {"the whole offer", true, {}, {&a, &b}, true},
    };
    for (const auto& c : cases) {
        UserOffer record("Offer_A", DateTime());
        if (c.whole)
            record.SetPurchased();
        for (const std::string& item : c.bought)
            record.SetItemPurchased(item);
        EXPECT_EQ(record.IsPurchased(c.rows), c.expected) << c.name;
    }
}

TEST(UserOfferTest, ARowIsBoughtOnceOrThroughTheWholeOffer) {
    UserOffer record("Offer_A", DateTime());
    record.SetItemPurchased("Items_A");
    // The repeat must not add a second entry.
    record.SetItemPurchased("Items_A");
    EXPECT_EQ(record.purchasedItems(), std::vector<std::string>{"Items_A"});
    EXPECT_TRUE(record.IsPurchased("Items_A"));
    EXPECT_FALSE(record.IsPurchased("Items_B"));
    record.SetPurchased();
    // Items_B was never added to the list; the whole-offer purchase alone answers for it.
    EXPECT_TRUE(record.IsPurchased("Items_B"));
}

TEST(UserOfferTest, ExpiredOnlyAfterTheExpiry) {
    Halvo::Testing::Scenario scenario;
    const UserOffer record("Offer_A", Halvo::Core::TimeUtils::GameDateTime::Now());
    EXPECT_FALSE(record.IsExpired()) << "at the expiry itself";
    // One tick is the smallest step of the clock, so this pins the comparison as strictly later
    // than the expiry.
    scenario.gameClock().Advance(TimeSpan(1));
    EXPECT_TRUE(record.IsExpired()) << "one tick later";
}

TEST(UserOfferTest, TheExpiryIsStoredAsUtcTicksOfTheLocalKind) {
    // 09:00 UTC with an offset of three hours makes the local time 12:00.
    Halvo::Testing::Scenario scenario({DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)});
    const DateTime local = DateTime::Now();
    ASSERT_EQ(local.Hour(), 12);
    UserOffer record("Offer_A", local);
    const std::int64_t stored = record.expire().ToBinary();
    // The kind sits in the top two bits. The cast to unsigned keeps the shift from copying the
    // sign bit, which is set for local times and would turn 2 into a negative number.
    EXPECT_EQ(static_cast<std::uint64_t>(stored) >> 62, 2u) << "the kind bits say local";
    // The mask keeps the low 62 bits, the ticks, which must be those of 09:00 UTC and not of 12:00
    // local.
    EXPECT_EQ(stored & ((std::int64_t(1) << 62) - 1), local.ToUniversalTime().Ticks());

    record.SetExpire(DateTime(2026, 3, 1, 12, 0, 0));
    EXPECT_EQ(record.expire(), local) << "a time of no kind is local";
    record.SetExpire(DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc));
    // 09:00 UTC plus three hours is again 12:00 local, so both ways of setting the expiry give the
    // same value.
    EXPECT_EQ(record.expire(), local) << "a UTC time is the same instant";
    EXPECT_EQ(record.expireDate(), "03/01/2026 12:00:00");
}

TEST(UserOfferTest, ARecordWrittenInOneZoneKeepsItsInstantInAnother) {
    Halvo::Testing::Scenario scenario({DateTime(2026, 3, 1, 9, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3)});
    // A day after 09:00 UTC on 1 March, which is 12:00 on 2 March at this offset.
    const UserOffer written("Offer_A", DateTime::Now().AddHours(24));
    ASSERT_EQ(written.expire().Hour(), 12);

    // From here on the offset is minus five hours, so the same 09:00 UTC reads as 04:00.
    Runtime::TimeZone::FixedScope elsewhere(TimeSpan::FromHours(-5));
    const UserOffer& read = written;
    EXPECT_EQ(read.expire().Hour(), 4) << "the shown local expiry moves with the offset";
    EXPECT_EQ(read.expire().ToUniversalTime(), DateTime(2026, 3, 2, 9, 0, 0, DateTimeKind::Utc));
    EXPECT_FALSE(read.IsExpired());
    // Brings the game clock exactly to the expiry. Comparing the written hour 12 with local time
    // in the new zone would put the end eight hours late.
    scenario.gameClock().Advance(TimeSpan::FromHours(24));
    EXPECT_FALSE(read.IsExpired()) << "at the same instant";
    scenario.gameClock().Advance(TimeSpan(1));
    EXPECT_TRUE(read.IsExpired());
}

} // namespace
