#pragma once

#include "platform/engine/Vector.h"
#include "platform/runtime/JsonFwd.h"

#include <cstddef>
#include <string>

// JSON forms of vector fields in HALVO_FIELDS, as the scene file writes a transform: an array of numbers.
//   Vector2: [x, y]
//   Vector3: [x, y, z], or [x, y] keeping the field's z (as every field the text leaves out keeps its value)
// A value of another shape fails to read and leaves the vector as it was.

namespace Engine {

namespace Detail {

// Reads in[0..count) into out[0..count): numbers only (no null), each within float range.
bool ReadVectorItems(const Runtime::Json& in, float* out, std::size_t count, std::string& error);
bool FailVectorShape(const Runtime::Json& in, const char* expected, std::string& error);

} // namespace Detail

void WriteJsonValue(Runtime::Json& out, const Vector2& value);
bool ReadJsonValue(const Runtime::Json& in, Vector2& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const Vector3& value);
bool ReadJsonValue(const Runtime::Json& in, Vector3& value, std::string& error);

} // namespace Engine
