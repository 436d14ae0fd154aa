/*
 * Pairs a text name with a 32-bit number and gives the pair equality and a field list for the
 * record code.
 */
#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Data {

// One named narrative variable; names compare exactly.
struct StorylineValue {
    StorylineValue() = default;
    StorylineValue(std::string valueName, std::int32_t value)
        : ValueName(std::move(valueName))
        , Value(value) {}

    std::string ValueName;
    std::int32_t Value = 0;

    // Both members count: equal names with different numbers are unequal.
    bool operator==(const StorylineValue&) const = default;

    HALVO_FIELDS(StorylineValue, HALVO_FIELD(ValueName, "ValueName"), HALVO_FIELD(Value, "Value"))
};

} // namespace Data
