#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/TypeName.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace CSV {

namespace Detail {
std::string_view Trim(std::string_view text);
// The cell as a number: surrounding blanks and a sign allowed; nullopt for anything else.
std::optional<std::int64_t> ParseEnumNumber(std::string_view trimmed);
void LogEnumFailure(const std::string& typeName, std::string_view value);
std::int32_t ParseInt32Cell(std::string_view value);
float ParseFloatCell(std::string_view value);
double ParseDoubleCell(std::string_view value);
bool ParseBoolCell(std::string_view value);

template <Runtime::NamedEnum E> std::optional<E> ParseEnum(std::string_view value) {
    using Underlying = std::underlying_type_t<E>;
    const std::string_view text = Trim(value);
    if (!text.empty() && (text.front() == '-' || text.front() == '+' || (text.front() >= '0' && text.front() <= '9'))) {
        const auto number = ParseEnumNumber(text);
        if (!number || !std::in_range<Underlying>(*number))
            return std::nullopt;
        return static_cast<E>(static_cast<Underlying>(*number));
    }
    // A comma-separated list of member names combines them.
    Underlying combined{};
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        const std::string_view name = Trim(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        const std::optional<E> member = Runtime::EnumParse<E>(name);
        if (!member)
            return std::nullopt;
        combined = static_cast<Underlying>(combined | static_cast<Underlying>(*member));
        if (comma == std::string_view::npos)
            return static_cast<E>(combined);
        start = comma + 1;
    }
}
} // namespace Detail

// One sheet cell converted to the member type T; nullopt when the type has no conversion or (for enumerations)
// the cell names no member. Numbers and booleans that don't parse read as 0 and false. Float cells take ',' as
// the decimal mark too.
template <class T> std::optional<T> ConvertFieldValue(std::string_view value) {
    if constexpr (std::is_enum_v<T>) {
        static_assert(Runtime::NamedEnum<T>,
                      "ConvertFieldValue: list this enumeration's members with HALVO_ENUM (platform/runtime/Enum.h)");
        auto parsed = Detail::ParseEnum<T>(value);
        if (!parsed)
            Detail::LogEnumFailure(Runtime::TypeName<T>(), value);
        return parsed;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(value);
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return Detail::ParseInt32Cell(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return Detail::ParseFloatCell(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return Detail::ParseDoubleCell(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return Detail::ParseBoolCell(value);
    } else {
        return std::nullopt;
    }
}

} // namespace CSV
