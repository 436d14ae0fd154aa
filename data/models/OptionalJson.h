#pragma once

#include "platform/runtime/JsonFwd.h"

#include <optional>
#include <string>
#include <utility>

namespace Metagame {

// A saved value that may be absent is written and read as null, so a record whose list or slot was never created
// still saves and loads. Found by argument lookup for optionals of the metagame's own types.
template <typename T> void WriteJsonValue(Runtime::Json& out, const std::optional<T>& value) {
    if (value) {
        Runtime::WriteValue(out, *value);
    } else {
        Runtime::SetNull(out);
    }
}

template <typename T> bool ReadJsonValue(const Runtime::Json& in, std::optional<T>& value, std::string& error) {
    if (Runtime::IsNull(in)) {
        value.reset();
        return true;
    }
    // A present value is overwritten field by field, as any nested record.
    T read = value.value_or(T{});
    if (!Runtime::ReadValue(in, read, error)) {
        return false;
    }
    value = std::move(read);
    return true;
}

} // namespace Metagame
