#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/Json.h"

#include <cstddef>
#include <string>

// JSON forms of vector fields in HALVO_FIELDS, as the scene file writes a transform: an array of numbers.
//   Vector2: [x, y]
//   Vector3: [x, y, z], or [x, y] keeping the field's z (as every field the text leaves out keeps its value)
// A value of another shape fails to read and leaves the vector as it was.

namespace Engine {

namespace Detail {

// Reads in[0..count) into out[0..count): numbers only (no null), each within float range.
inline bool ReadVectorItems(const Runtime::Json& in, float* out, std::size_t count, std::string& error) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!in[i].is_number()) {
            error = "expected number at [" + std::to_string(i) + "], got " + in[i].type_name();
            return false;
        }
        std::string reason;
        if (!Runtime::ReadValue(in[i], out[i], reason)) {
            error = reason + " at [" + std::to_string(i) + "]";
            return false;
        }
    }
    return true;
}

inline bool FailVectorShape(const Runtime::Json& in, const char* expected, std::string& error) {
    error = std::string("expected ") + expected + ", got " +
            (in.is_array() ? "array of " + std::to_string(in.size()) : std::string(in.type_name()));
    return false;
}

} // namespace Detail

inline void WriteJsonValue(Runtime::Json& out, const Vector2& value) {
    out = Runtime::Json::array();
    Runtime::WriteValue(out.emplace_back(), value.x);
    Runtime::WriteValue(out.emplace_back(), value.y);
}

inline bool ReadJsonValue(const Runtime::Json& in, Vector2& value, std::string& error) {
    if (!in.is_array() || in.size() != 2)
        return Detail::FailVectorShape(in, "array of 2 numbers", error);
    float items[2] = {};
    if (!Detail::ReadVectorItems(in, items, 2, error))
        return false;
    value = {items[0], items[1]};
    return true;
}

inline void WriteJsonValue(Runtime::Json& out, const Vector3& value) {
    out = Runtime::Json::array();
    Runtime::WriteValue(out.emplace_back(), value.x);
    Runtime::WriteValue(out.emplace_back(), value.y);
    Runtime::WriteValue(out.emplace_back(), value.z);
}

inline bool ReadJsonValue(const Runtime::Json& in, Vector3& value, std::string& error) {
    if (!in.is_array() || (in.size() != 2 && in.size() != 3))
        return Detail::FailVectorShape(in, "array of 2 or 3 numbers", error);
    float items[3] = {0.0f, 0.0f, value.z};
    if (!Detail::ReadVectorItems(in, items, in.size(), error))
        return false;
    value = {items[0], items[1], items[2]};
    return true;
}

} // namespace Engine
