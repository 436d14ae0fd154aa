#pragma once

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Halvo::Core::TimeUtils {

// A date and time kept in its packed 64-bit form (ticks and kind, DateTime::ToBinary), for saved records.
struct DateTimeProxy {
    DateTimeProxy() = default;
    explicit DateTimeProxy(Runtime::DateTime value)
        : _value(value.ToBinary()) {}

    // A packed form that holds no valid date (a damaged save) reads as the zero date; the stored form is kept.
    Runtime::DateTime value() const { return Runtime::DateTime::TryFromBinary(_value).value_or(Runtime::DateTime()); }
    void SetValue(Runtime::DateTime value) { _value = value.ToBinary(); }
    bool isEmpty() const { return _value == 0; }

    HALVO_FIELDS(DateTimeProxy, HALVO_FIELD(_value, "_value"))

private:
    std::int64_t _value = 0;
};

} // namespace Halvo::Core::TimeUtils
