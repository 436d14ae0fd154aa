#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/JsonFwd.h"

#include <string>

// JSON form of colour fields in HALVO_FIELDS: an array of four numbers [r, g, b, a]. A value of another shape
// fails to read and leaves the colour as it was.

namespace Engine {

void WriteJsonValue(Runtime::Json& out, const Color& value);
bool ReadJsonValue(const Runtime::Json& in, Color& value, std::string& error);

} // namespace Engine
