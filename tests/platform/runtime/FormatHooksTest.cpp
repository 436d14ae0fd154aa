#include "platform/runtime/DateTime.h"
#include "platform/runtime/Decimal.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/TimeSpan.h"

#include <gtest/gtest.h>

using namespace Runtime;

TEST(FormatHooks, DatesSpansAndAmountsFormatThroughCompositeFormats) {
    DateTime date(2024, 3, 9, 7, 5, 0);
    EXPECT_EQ(Format("{0:HH:mm dd.MM.yyyy}", date), "07:05 09.03.2024");
    EXPECT_EQ(Format("{0}", date), "03/09/2024 07:05:00");
    EXPECT_EQ(Format("{0:hh':'mm':'ss}", TimeSpan::FromSeconds(3723)), "01:02:03");
    EXPECT_EQ(Format("{0} RUB", *Decimal::Parse("149.00")), "149.00 RUB");
}
