/*
 * Reads and writes a MinMaxCurve with the JSON shape standing for the mode. A pair keeps its mode
 * even when both ends are equal: [2, 2] reads as two constants, not as 2.
 */
#include "platform/render/MinMaxCurve.h"

#include "platform/runtime/Json.h"

namespace Engine::Render {

bool ReadJsonValue(const Runtime::Json& in, MinMaxCurve& value, std::string& error) {
    if (in.is_number()) {
        value.SetConstant(in.get<double>());
        return true;
    }
    // The order of the tests matters: the elements are indexed only once the array is known to
    // hold two.
    if (!in.is_array() || in.size() != 2 || !in[0].is_number() || !in[1].is_number()) {
        error = std::string("expected a number or [min, max], got ") +
                (in.is_array() ? "array of " + std::to_string(in.size()) : std::string(in.type_name()));
        return false;
    }
    value = MinMaxCurve(in[0].get<double>(), in[1].get<double>());
    return true;
}

void WriteJsonValue(Runtime::Json& out, const MinMaxCurve& value) {
    if (value.mode == MinMaxCurve::Mode::Constant) {
        Runtime::WriteValue(out, value.constantMax);
        return;
    }
    out = Runtime::Json::array();
    // Each element is filled before the next emplace_back, which may move the array's storage and
    // invalidate the reference.
    Runtime::WriteValue(out.emplace_back(), value.constantMin);
    Runtime::WriteValue(out.emplace_back(), value.constantMax);
}

} // namespace Engine::Render
