#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Json.h"

#include <string>

// JSON form of colour fields in HALVO_FIELDS: an array of four numbers [r, g, b, a]. A value of another shape
// fails to read and leaves the colour as it was.

namespace Engine {

inline void WriteJsonValue(Runtime::Json& out, const Color& value) {
    out = Runtime::Json::array();
    for (const float item : {value.r, value.g, value.b, value.a})
        Runtime::WriteValue(out.emplace_back(), item);
}

inline bool ReadJsonValue(const Runtime::Json& in, Color& value, std::string& error) {
    if (!in.is_array() || in.size() != 4)
        return Detail::FailVectorShape(in, "array of 4 numbers", error);
    float items[4] = {};
    if (!Detail::ReadVectorItems(in, items, 4, error))
        return false;
    value = {items[0], items[1], items[2], items[3]};
    return true;
}

} // namespace Engine
