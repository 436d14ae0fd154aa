#pragma once

#include "platform/render/Material.h"
#include "platform/runtime/JsonFwd.h"

#include <memory>
#include <string>

// JSON form of material fields in HALVO_FIELDS: null for none, or the material's name and shader,
//   {"name": "hero_Cuirass", "shader": "Spine/Skeleton"}
// (both texts, either left out as empty). Its properties are set at run time, so a file carries none.

namespace Engine::Render {

bool ReadJsonValue(const Runtime::Json& in, std::shared_ptr<Material>& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const std::shared_ptr<Material>& value);

} // namespace Engine::Render
