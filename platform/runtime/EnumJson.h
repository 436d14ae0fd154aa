#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/TypeName.h"

#include <string>
#include <type_traits>

// JSON by member name for enums listed with HALVO_ENUM. Json.h writes an enum as its number, which is what the
// game's files hold; an enum whose stored form holds names opts in beside its list:
//
//     HALVO_ENUM(Mode, Off, On)
//     HALVO_ENUM_JSON_BY_NAME(Mode)
//
// A value no member has is written as its number and a number reads back as that value, so a value from newer data
// survives a round trip. Names match as EnumParse matches them: exactly.

namespace Runtime {

template <NamedEnum E> void WriteEnumByName(Json& out, E value) {
    if (const std::optional<std::string_view> name = FindEnumName(value)) {
        out = std::string(*name);
    } else {
        WriteValue(out, static_cast<std::underlying_type_t<E>>(value));
    }
}

template <NamedEnum E> bool ReadEnumByName(const Json& in, E& value, std::string& error) {
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        const std::optional<E> parsed = EnumParse<E>(text);
        if (!parsed) {
            error = "no member of " + TypeName<E>() + " is named \"" + text + "\"";
            return false;
        }
        value = *parsed;
        return true;
    }
    if (!in.is_number()) {
        error = std::string("expected member name or integer, got ") + in.type_name();
        return false;
    }
    std::underlying_type_t<E> number{};
    if (!ReadValue(in, number, error)) {
        return false;
    }
    value = static_cast<E>(number);
    return true;
}

// For an enum stored by number, as Json.h stores enums, whose value must be one of its members (a setting that code
// switches over): a number no member has is refused.
template <NamedEnum E> void WriteEnumByNumber(Json& out, E value) {
    WriteValue(out, static_cast<std::underlying_type_t<E>>(value));
}

template <NamedEnum E> bool ReadEnumByNumber(const Json& in, E& value, std::string& error) {
    std::underlying_type_t<E> number{};
    if (!ReadValue(in, number, error)) {
        return false;
    }
    if (!FindEnumName(static_cast<E>(number))) {
        error = "no member of " + TypeName<E>() + " has the number " + std::to_string(+number);
        return false;
    }
    value = static_cast<E>(number);
    return true;
}

} // namespace Runtime

// The Json.h hooks that store the enum by name. At namespace scope, next to its HALVO_ENUM.
#define HALVO_ENUM_JSON_BY_NAME(Type)                                                                                  \
    inline void WriteJsonValue(::Runtime::Json& out, const Type& value) {                                              \
        ::Runtime::WriteEnumByName(out, value);                                                                        \
    }                                                                                                                  \
    inline bool ReadJsonValue(const ::Runtime::Json& in, Type& value, ::std::string& error) {                          \
        return ::Runtime::ReadEnumByName(in, value, error);                                                            \
    }

// The hooks that store the enum by number, refusing numbers no member has (WriteEnumByNumber, ReadEnumByNumber). In
// the .cpp of a header that declares them over JsonFwd.h, so that the header need not include this file.
#define HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(Type)                                                                    \
    void WriteJsonValue(::Runtime::Json& out, const Type& value) {                                                     \
        ::Runtime::WriteEnumByNumber(out, value);                                                                      \
    }                                                                                                                  \
    bool ReadJsonValue(const ::Runtime::Json& in, Type& value, ::std::string& error) {                                 \
        return ::Runtime::ReadEnumByNumber(in, value, error);                                                          \
    }
