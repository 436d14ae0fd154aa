/*
 * Gives each store place a fixed number, grouped in runs that start at 0, 20 and 40, and lists the
 * same names once more for the enum macro.
 */
#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {

// Places of the store where a product is shown, in three runs.
enum class StorePositionType : std::int32_t {
    Stash_place_1 = 0,
    Stash_place_2 = 1,
    Stash_place_3 = 2,
    Stash_place_4 = 3,
    Stash_place_5 = 4,
    Stash_place_6 = 5,
    Stash_place_7 = 6,
    Stash_place_8 = 7,

    // The runs don't touch: the one before ends at 7 and this one covers 20 to 24, so 8 to 19 and
    // 25 to 39 belong to no member, and a number can't be used as a dense array index.
    Jeweler_place_1 = 20,
    Jeweler_place_2 = 21,
    Jeweler_place_3 = 22,
    Jeweler_place_4 = 23,
    Jeweler_place_5 = 24,

    Market_place_1 = 40,
    Market_place_2 = 41,
    Market_place_3 = 42,
    Market_place_4 = 43,
    Market_place_5 = 44,
    Market_place_6 = 45,
};

// Names are listed without their values, so a member added to the enum has to be added here too.
HALVO_ENUM(StorePositionType, Stash_place_1, Stash_place_2, Stash_place_3, Stash_place_4, Stash_place_5, Stash_place_6,
           Stash_place_7, Stash_place_8, Jeweler_place_1, Jeweler_place_2, Jeweler_place_3, Jeweler_place_4,
           Jeweler_place_5, Market_place_1, Market_place_2, Market_place_3, Market_place_4, Market_place_5,
           Market_place_6)

} // namespace Metagame::MetagameTablesData
