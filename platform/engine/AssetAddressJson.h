#pragma once

#include "platform/engine/AssetType.h"
#include "platform/runtime/JsonFwd.h"

#include <string>

namespace Engine::Detail {

// The texts of an asset reference {"asset": name, "package": name, "type": name} (see ObjectRefJson.h), each kept as
// it was when the reference leaves it out; false when one of them is not a text.
bool ReadAssetTexts(const Runtime::Json& in, AssetAddress& address, std::string& typeName);

} // namespace Engine::Detail
