#pragma once

#include "platform/runtime/Decimal.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Engine::Sdk::Analytics {

// The value types an event parameter may have; the value keeps its type up to the service.
using EventParameterValue = std::variant<std::string, std::int32_t, float, Runtime::Decimal, bool>;
// Parameters of one event by name.
using EventParameters = std::map<std::string, EventParameterValue, std::less<>>;

} // namespace Engine::Sdk::Analytics
