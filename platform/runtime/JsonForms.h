#pragma once

#include "platform/runtime/JsonFwd.h"

#include <string>

// The JSON forms of one value type compiled in one unit, for a large type many units read or write through a
// record that holds it (the rows of a configuration table): HALVO_JSON_EXTERN(T) at global scope after the type's
// declaration, HALVO_JSON_INSTANTIATE(T) in the one unit that compiles them, which includes Json.h. The extern form
// needs only the declarations, so a header may use it without the parser.
#define HALVO_JSON_FORMS(kind, ...)                                                                               \
    kind void ::Runtime::detail::Write<__VA_ARGS__>(::Runtime::Json&, const __VA_ARGS__&);                        \
    kind void ::Runtime::detail::WriteText<__VA_ARGS__>(::std::string&, const __VA_ARGS__&);                      \
    kind bool ::Runtime::detail::Read<__VA_ARGS__>(const ::Runtime::Json&, __VA_ARGS__&,                          \
                                                   ::Runtime::detail::ReadContext&);
#define HALVO_JSON_EXTERN(...) HALVO_JSON_FORMS(extern template, __VA_ARGS__)
#define HALVO_JSON_INSTANTIATE(...) HALVO_JSON_FORMS(template, __VA_ARGS__)
