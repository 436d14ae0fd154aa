#pragma once

#include "core/csv/ConvertFieldValue.h"
#include "platform/runtime/Enum.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Metagame::MetagameTablesData::Import {

namespace Detail {
std::optional<std::int64_t> ReadInteger(std::string_view cell);
std::optional<float> ReadFloat(std::string_view cell);
std::optional<double> ReadDouble(std::string_view cell);
std::optional<bool> ReadBool(std::string_view cell);

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
} // namespace Detail

// Field types a sheet cell fills: text, bool, integers, float, double, enumerations, and optionals of them.
template <class M>
constexpr bool IsCellType =
    std::same_as<M, std::string> || std::same_as<M, bool> || std::is_arithmetic_v<M> || std::is_enum_v<M>;
template <class T> constexpr bool IsCellType<std::optional<T>> = IsCellType<T>;

// Reads a cell into a field of a cell type. Text is taken as it stands; any other type ignores blanks around the
// cell, and a blank cell leaves the field as it is. Numbers are read in the current culture (the importer sets the
// invariant one) with ',' accepted as the decimal mark; bools are "true" or "false" in any case; enumerations a
// member name (or a comma-separated list of flag names) or a number. False with the reason when the cell doesn't
// read; the field is then unchanged.
template <class M> bool ReadCell(std::string_view cell, M& field, std::string& why) {
    static_assert(IsCellType<M>, "ReadCell: the field's type has no cell form");
    if constexpr (std::same_as<M, std::string>) {
        field = *CSV::ConvertFieldValue<std::string>(cell);
        return true;
    } else if constexpr (Detail::IsOptional<M>::value) {
        typename M::value_type value = field.value_or(typename M::value_type{});
        if (!ReadCell(cell, value, why))
            return false;
        field = std::move(value);
        return true;
    } else {
        const std::string_view text = CSV::Detail::Trim(cell);
        if (text.empty())
            return true;
        if constexpr (std::same_as<M, bool>) {
            const auto value = Detail::ReadBool(text);
            if (!value)
                return why = "expected true or false", false;
            field = *value;
        } else if constexpr (std::is_enum_v<M>) {
            std::optional<M> value;
            if constexpr (Runtime::NamedEnum<M>) {
                value = CSV::Detail::ParseEnum<M>(text);
            } else if (const auto number = Detail::ReadInteger(text);
                       number && std::in_range<std::underlying_type_t<M>>(*number)) {
                value = static_cast<M>(static_cast<std::underlying_type_t<M>>(*number));
            }
            if (!value)
                return why = "expected a member name or number", false;
            field = *value;
        } else if constexpr (std::is_integral_v<M>) {
            const auto value = Detail::ReadInteger(text);
            if (!value || !std::in_range<M>(*value))
                return why = "expected an integer", false;
            field = static_cast<M>(*value);
        } else {
            // A float reads on its own, so that a value beyond its range fails rather than turning infinite.
            std::optional<double> value;
            if constexpr (std::same_as<M, float>) {
                if (const auto single = Detail::ReadFloat(text))
                    value = *single;
            } else {
                value = Detail::ReadDouble(text);
            }
            if (!value)
                return why = "expected a number", false;
            field = static_cast<M>(*value);
        }
        return true;
    }
}

} // namespace Metagame::MetagameTablesData::Import
