#pragma once

#include "platform/runtime/JsonForms.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/Result.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// JSON over records (see Record.h), in the stored form of the game's files:
// - a record is one object of its serialised fields by name, in declaration order, inherited fields first;
// - no white space between tokens;
// - bool as true/false, every integer width exactly (64-bit included), enums as their integer value;
// - float and double as the shortest text that reads back to the same value (0.1f is "0.1", not
//   "0.10000000149011612"), laid out as nlohmann lays out doubles: a whole value keeps a fraction digit
//   ("1.0"), very small or large ones take an exponent ("1e-05", "1.5e+20"); a non-finite value is written
//   as null, and null reads back into a float or double as NaN so that such a file still loads;
// - std::string as a JSON string (UTF-8; invalid UTF-8 is written as U+FFFD);
// - std::vector<T> as an array, nested records as objects.
//
// Reading overwrites: fields named in the text take its values, the others keep theirs, unknown keys are
// ignored. A vector in the text replaces the vector whole (record elements start from a fresh record); a
// nested record in the text is overwritten field by field. An integer field takes a JSON integer, or a
// number with a fraction part whose value is whole and exact (at most 2^53); a float field takes any number.
//
// Own value types: a type takes part by providing, next to it (found by argument-dependent lookup),
//     void WriteJsonValue(Runtime::Json& out, const T& value);
//     bool ReadJsonValue(const Runtime::Json& in, T& value, std::string& error);
// ReadJsonValue returns false with a short reason ("expected integer") on a value it can't take; the reader
// adds the field path. A type with these functions uses them before any built-in rule.
//
// This layer returns statuses and doesn't log: the caller knows which file failed and logs it once.

namespace Runtime {

// Containers nested deeper than this are refused before parsing, so hostile text can't exhaust the stack.
inline constexpr int MaxJsonDepth = 64;

// Parses a whole text: a leading UTF-8 byte-order mark is skipped; empty or invalid text is Malformed,
// nesting beyond MaxJsonDepth is TooDeep. `out` is set only on success.
Status<JsonStatus> ParseJson(std::string_view text, Json& out);

// Compact text, no white space, every number in its shortest form. Use it rather than Json::dump for
// documents holding records: that one sometimes prints more digits than needed ("0.00010011123000000001").
std::string DumpJson(const Json& value);

namespace detail {

template <typename T>
concept HasWriteHook = requires(Json& out, const T& value) { WriteJsonValue(out, value); };

template <typename T>
concept HasReadHook = requires(const Json& in, T& value, std::string& error) {
    { ReadJsonValue(in, value, error) } -> std::convertible_to<bool>;
};

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
concept Integer = std::integral<T> && !std::same_as<T, bool>;

template <typename T>
constexpr bool Unsupported = false;

void WriteFloat(Json& out, float value);
float NarrowToFloat(double value);

// The text writer: each appends a value as DumpJson writes it.
void AppendString(std::string& out, std::string_view text);
void AppendInteger(std::string& out, std::int64_t value);
void AppendInteger(std::string& out, std::uint64_t value);
void AppendDouble(std::string& out, double value);
void AppendFloat(std::string& out, float value);
void AppendJson(std::string& out, const Json& value);

// Where the reader is and what went wrong.
struct ReadContext {
    std::string path;
    std::string error;

    bool Fail(std::string_view reason);
    bool FailType(std::string_view expected, const Json& got);
};

bool ReadInteger(const Json& in, std::int64_t& value, ReadContext& context);
bool ReadInteger(const Json& in, std::uint64_t& value, ReadContext& context);
bool ReadFloating(const Json& in, double& value, ReadContext& context);

template <typename T>
void Write(Json& out, const T& value);

template <typename T>
bool Read(const Json& in, T& value, ReadContext& context);

template <Integer T>
bool ReadIntegerAs(const Json& in, T& value, ReadContext& context) {
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    Wide wide = 0;
    if (!ReadInteger(in, wide, context)) {
        return false;
    }
    if (!std::in_range<T>(wide)) {
        return context.Fail("integer out of range");
    }
    value = static_cast<T>(wide);
    return true;
}

template <typename T>
void Write(Json& out, const T& value) {
    if constexpr (HasWriteHook<T>) {
        static_assert(HasReadHook<T>, "a type with WriteJsonValue needs ReadJsonValue too");
        WriteJsonValue(out, value);
    } else if constexpr (std::same_as<T, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<T>) {
        Write(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
        out = static_cast<std::int64_t>(value);
    } else if constexpr (Integer<T>) {
        out = static_cast<std::uint64_t>(value);
    } else if constexpr (std::same_as<T, float>) {
        WriteFloat(out, value);
    } else if constexpr (std::same_as<T, double>) {
        out = value;
    } else if constexpr (std::same_as<T, std::string>) {
        out = value;
    } else if constexpr (IsVector<T>::value) {
        out = Json::array();
        for (const typename T::value_type& element : value) {
            Write(out.emplace_back(), element);
        }
    } else if constexpr (IsRecord<T>) {
        out = Json::object();
        ForEachField(value, [&](std::string_view name, const auto& member) { Write(out[std::string(name)], member); });
    } else {
        static_assert(Unsupported<T>, "not a JSON value: give the type HALVO_FIELDS or WriteJsonValue/ReadJsonValue");
    }
}

// Appends the text DumpJson would give for the document Write builds, without building it.
template <typename T>
void WriteText(std::string& out, const T& value) {
    if constexpr (HasWriteHook<T>) {
        static_assert(HasReadHook<T>, "a type with WriteJsonValue needs ReadJsonValue too");
        Json json;
        WriteJsonValue(json, value);
        AppendJson(out, json);
    } else if constexpr (std::same_as<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
        WriteText(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (Integer<T> && std::is_signed_v<T>) {
        AppendInteger(out, static_cast<std::int64_t>(value));
    } else if constexpr (Integer<T>) {
        AppendInteger(out, static_cast<std::uint64_t>(value));
    } else if constexpr (std::same_as<T, float>) {
        AppendFloat(out, value);
    } else if constexpr (std::same_as<T, double>) {
        AppendDouble(out, value);
    } else if constexpr (std::same_as<T, std::string>) {
        AppendString(out, value);
    } else if constexpr (IsVector<T>::value) {
        out += '[';
        bool first = true;
        for (const typename T::value_type& element : value) {
            if (!first) {
                out += ',';
            }
            first = false;
            WriteText(out, element);
        }
        out += ']';
    } else if constexpr (IsRecord<T>) {
        out += '{';
        bool first = true;
        ForEachField(value, [&](std::string_view name, const auto& member) {
            if (!first) {
                out += ',';
            }
            first = false;
            AppendString(out, name);
            out += ':';
            WriteText(out, member);
        });
        out += '}';
    } else {
        static_assert(Unsupported<T>, "not a JSON value: give the type HALVO_FIELDS or WriteJsonValue/ReadJsonValue");
    }
}

template <typename T>
bool ReadVector(const Json& in, T& value, ReadContext& context) {
    if (!in.is_array()) {
        return context.FailType("array", in);
    }
    T result;
    result.reserve(in.size());
    const std::size_t pathSize = context.path.size();
    for (std::size_t index = 0; index < in.size(); ++index) {
        context.path += '[' + std::to_string(index) + ']';
        typename T::value_type element{};
        if (!Read(in[index], element, context)) {
            return false;
        }
        result.push_back(std::move(element));
        context.path.resize(pathSize);
    }
    value = std::move(result);
    return true;
}

template <typename T>
bool ReadRecord(const Json& in, T& value, ReadContext& context) {
    if (!in.is_object()) {
        return context.FailType("object", in);
    }
    bool ok = true;
    const std::size_t pathSize = context.path.size();
    ForEachField(value, [&](std::string_view name, auto& member) {
        if (!ok) {
            return;
        }
        const auto found = in.find(std::string(name));
        if (found == in.end()) {
            return;
        }
        if (!context.path.empty()) {
            context.path += '.';
        }
        context.path += name;
        ok = Read(*found, member, context);
        context.path.resize(pathSize);
    });
    return ok;
}

template <typename T>
bool Read(const Json& in, T& value, ReadContext& context) {
    if constexpr (HasReadHook<T>) {
        std::string reason;
        return ReadJsonValue(in, value, reason) || context.Fail(reason);
    } else if constexpr (std::same_as<T, bool>) {
        if (!in.is_boolean()) {
            return context.FailType("boolean", in);
        }
        value = in.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> underlying{};
        if (!Read(in, underlying, context)) {
            return false;
        }
        value = static_cast<T>(underlying);
        return true;
    } else if constexpr (Integer<T>) {
        return ReadIntegerAs(in, value, context);
    } else if constexpr (std::same_as<T, float>) {
        double wide = 0;
        if (!ReadFloating(in, wide, context)) {
            return false;
        }
        // From the midpoint between FLT_MAX and the next power of two on, a double no longer rounds to a float.
        if (std::isfinite(wide) && std::abs(wide) >= 0x1.ffffffp127) {
            return context.Fail("number out of float range");
        }
        value = NarrowToFloat(wide);
        return true;
    } else if constexpr (std::same_as<T, double>) {
        return ReadFloating(in, value, context);
    } else if constexpr (std::same_as<T, std::string>) {
        if (!in.is_string()) {
            return context.FailType("string", in);
        }
        value = in.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        return ReadVector(in, value, context);
    } else if constexpr (IsRecord<T>) {
        return ReadRecord(in, value, context);
    } else {
        static_assert(Unsupported<T>, "not a JSON value: give the type HALVO_FIELDS or WriteJsonValue/ReadJsonValue");
        return false;
    }
}

} // namespace detail

namespace detail {

template <typename Fields>
struct FieldsReadable : std::false_type {};

template <typename T>
constexpr bool Readable() {
    if constexpr (HasReadHook<T> || std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>) {
        return true;
    } else if constexpr (IsVector<T>::value) {
        return Readable<typename T::value_type>();
    } else if constexpr (IsRecord<T>) {
        return FieldsReadable<std::remove_cvref_t<decltype(T::HalvoFields())>>::value;
    } else {
        return false;
    }
}

template <typename... Classes, typename... Members>
struct FieldsReadable<std::tuple<Field<Classes, Members>...>> : std::bool_constant<(Readable<Members>() && ...)> {};

} // namespace detail

// A type ReadValue takes (by the rules above), for code generic over types that may have no JSON form.
template <typename T>
concept JsonReadable = detail::Readable<T>();

// Writes any supported value (a record, a vector, a number...) into `out`, replacing what it held; for
// layers that embed records inside larger documents.
template <typename T>
void WriteValue(Json& out, const T& value) {
    detail::Write(out, value);
}

// Overwrites `value` from `in` by the rules above. On false, `error` holds the reason with the path below
// `value` and `value` may be partly overwritten: read into a copy when that matters.
template <typename T>
bool ReadValue(const Json& in, T& value, std::string& error) {
    detail::ReadContext context;
    if (detail::Read(in, value, context)) {
        return true;
    }
    error = std::move(context.error);
    return false;
}

} // namespace Runtime
