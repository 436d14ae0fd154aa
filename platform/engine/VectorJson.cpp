/*
 * Turns Vector2 and Vector3 into JSON number arrays and back. The readers work in two stages: the
 * shape is checked first, then the numbers go into a local buffer, and the vector is assigned once
 * every item has been read. A failure at either stage fills `error` and returns false with the
 * vector untouched.
 */
#include "platform/engine/VectorJson.h"

#include "platform/runtime/Json.h"

namespace Engine {

namespace Detail {

// Stops at the first bad item, so `out` may be partly written on failure; callers pass a scratch
// array for that reason.
bool ReadVectorItems(const Runtime::Json& in, float* out, std::size_t count, std::string& error) {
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

// The false result lets a caller report and fail in one return. For [1] read as a Vector2 the
// message is "expected array of 2 numbers, got array of 1".
bool FailVectorShape(const Runtime::Json& in, const char* expected, std::string& error) {
    error = std::string("expected ") + expected + ", got " +
            (in.is_array() ? "array of " + std::to_string(in.size()) : std::string(in.type_name()));
    return false;
}

} // namespace Detail

void WriteJsonValue(Runtime::Json& out, const Vector2& value) {
    out = Runtime::Json::array();
    Runtime::WriteValue(out.emplace_back(), value.x);
    Runtime::WriteValue(out.emplace_back(), value.y);
}

bool ReadJsonValue(const Runtime::Json& in, Vector2& value, std::string& error) {
    if (!in.is_array() || in.size() != 2)
        return Detail::FailVectorShape(in, "array of 2 numbers", error);
    float items[2] = {};
    if (!Detail::ReadVectorItems(in, items, 2, error))
        return false;
    value = {items[0], items[1]};
    return true;
}

void WriteJsonValue(Runtime::Json& out, const Vector3& value) {
    out = Runtime::Json::array();
    Runtime::WriteValue(out.emplace_back(), value.x);
    Runtime::WriteValue(out.emplace_back(), value.y);
    Runtime::WriteValue(out.emplace_back(), value.z);
}

bool ReadJsonValue(const Runtime::Json& in, Vector3& value, std::string& error) {
    if (!in.is_array() || (in.size() != 2 && in.size() != 3))
        return Detail::FailVectorShape(in, "array of 2 or 3 numbers", error);
    // Seeding the third slot with the present z lets a two-item array keep it: [3, 4] read over
    // (1, 2, 5) gives (3, 4, 5).
    float items[3] = {0.0f, 0.0f, value.z};
    if (!Detail::ReadVectorItems(in, items, in.size(), error))
        return false;
    value = {items[0], items[1], items[2]};
    return true;
}

} // namespace Engine
