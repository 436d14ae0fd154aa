#pragma once

// The name of the JSON document type without the parser: for headers that only declare functions taking or
// returning one (a value type's ReadJsonValue/WriteJsonValue hooks, a reader's signature). Their .cpp includes Json.h.
// A hook template may call ReadValue and WriteValue and test or set null through the functions below: it is only
// instantiated from ReadValue or WriteValue, whose unit includes Json.h.
#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Runtime {

using Json = nlohmann::ordered_json;

// Defined in Json.h.
template <typename T> void WriteValue(Json& out, const T& value);
template <typename T> bool ReadValue(const Json& in, T& value, std::string& error);

bool IsNull(const Json& value);
void SetNull(Json& out);

// The readers and writers JsonForms.h declares compiled elsewhere; defined in Json.h.
namespace detail {
struct ReadContext;
template <typename T> void Write(Json& out, const T& value);
template <typename T> void WriteText(std::string& out, const T& value);
template <typename T> bool Read(const Json& in, T& value, ReadContext& context);
} // namespace detail

} // namespace Runtime
