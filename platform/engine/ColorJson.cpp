/*
 * Writes a colour as a JSON array in the order r, g, b, a and reads it back through the shared
 * vector helpers.
 */
#include "platform/engine/ColorJson.h"

#include "platform/runtime/Json.h"

namespace Engine {

void WriteJsonValue(Runtime::Json& out, const Color& value) {
    out = Runtime::Json::array();
    for (const float item : {value.r, value.g, value.b, value.a})
        Runtime::WriteValue(out.emplace_back(), item);
}

bool ReadJsonValue(const Runtime::Json& in, Color& value, std::string& error) {
    if (!in.is_array() || in.size() != 4)
        return Detail::FailVectorShape(in, "array of 4 numbers", error);
    // Read into a local array first, so that a bad third number can't leave a half-changed colour.
    float items[4] = {};
    if (!Detail::ReadVectorItems(in, items, 4, error))
        return false;
    value = {items[0], items[1], items[2], items[3]};
    return true;
}

} // namespace Engine
