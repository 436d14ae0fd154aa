#pragma once

#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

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

// A record's whole text, written and read through its forms. They need no parser, so a header template over records
// may call them; a record's forms are then compiled where Json.h is (HALVO_JSON_INSTANTIATE in the unit that owns
// the record, or the one unit that uses it).
namespace Runtime {

// A failed read's message says why; for TypeMismatch it starts with the field path: "items[2].count: expected
// integer".
enum class JsonStatus { Ok, Malformed, TypeMismatch, TooDeep };

namespace detail {
using ReadDocument = bool (*)(const Json& in, void* value, ReadContext& context);
// Parses the text as ParseJson does and hands the document to `read`.
Status<JsonStatus> ReadText(std::string_view json, void* value, ReadDocument read);
} // namespace detail

// The record's text: DumpJson of the document WriteValue builds, written straight out.
template <IsRecord T> std::string ToJson(const T& record) {
    std::string out;
    detail::WriteText(out, record);
    return out;
}

// Reads a whole JSON text over an existing record. On any failure the record is left exactly as it was.
template <IsRecord T> Status<JsonStatus> FromJsonOverwrite(std::string_view json, T& record) {
    T updated = record;
    Status<JsonStatus> read =
        detail::ReadText(json, &updated, [](const Json& in, void* value, detail::ReadContext& context) {
            return detail::Read(in, *static_cast<T*>(value), context);
        });
    if (read.Ok()) {
        record = std::move(updated);
    }
    return read;
}

// A fresh record overwritten from the text; nothing when the text can't be read (FromJsonOverwrite says why).
template <IsRecord T> std::optional<T> FromJson(std::string_view json) {
    T record{};
    if (!FromJsonOverwrite(json, record).Ok()) {
        return std::nullopt;
    }
    return record;
}

} // namespace Runtime
