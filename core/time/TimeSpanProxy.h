/*
 * Converts a TimeSpan to a 64-bit tick count and back, with that count as the single field listed
 * for the record.
 */
#pragma once

#include "platform/runtime/Record.h"
#include "platform/runtime/TimeSpan.h"

#include <cstdint>

namespace Halvo::Core::TimeUtils {

// A duration kept as its ticks, for saved records.
struct TimeSpanProxy {
    TimeSpanProxy() = default;
    explicit TimeSpanProxy(Runtime::TimeSpan value)
        : _value(value.Ticks()) {}

    Runtime::TimeSpan value() const { return Runtime::TimeSpan(_value); }
    void SetValue(Runtime::TimeSpan value) { _value = value.Ticks(); }
    // A zero duration set on purpose counts as empty too, just like a default-constructed proxy.
    bool isEmpty() const { return _value == 0; }

    HALVO_FIELDS(TimeSpanProxy, HALVO_FIELD(_value, "_value"))

private:
    std::int64_t _value = 0;
};

} // namespace Halvo::Core::TimeUtils
