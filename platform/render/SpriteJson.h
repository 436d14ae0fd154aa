#pragma once

#include "platform/render/Sprite.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

// JSON form of sprite fields in HALVO_FIELDS: null for none, or a reference to a Sprite asset written as other asset
// references are (see ObjectRefJson.h),
//   {"asset": "global_map/Ground_1", "package": "global_map"}   (no "package": the default package).
// A sprite that can't be found is logged as an error and read as a placeholder sprite without a texture, one unit
// square and named after the reference, which the window draws as its magenta checker: missing art shows where it
// belongs and the rest of the file still loads. A value of another shape fails to read.
// A sprite read from a file is written back as the reference it was read from; one made in code, which no file
// names, is written as null.

namespace Engine::Render {

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Sprite>& value, std::string& error);
bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<const Sprite>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Sprite>& value);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<const Sprite>& value);

} // namespace Engine::Render
