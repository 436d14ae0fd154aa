#pragma once

// The name of the JSON document type without the parser: for headers that only declare functions taking or
// returning one (a value type's ReadJsonValue/WriteJsonValue hooks, a reader's signature). Their .cpp includes Json.h.
#include <nlohmann/json_fwd.hpp>

namespace Runtime {

using Json = nlohmann::ordered_json;

} // namespace Runtime
