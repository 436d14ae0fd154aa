#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/NumberParse.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

namespace Metagame::MetagameTablesData {

// Reads the parts of list-valued cells (already trimmed by the cell parser).
class TableCell {
public:
    TableCell() = delete;

    // A member named exactly so, or the decimal value of a member, as enumeration cells are authored.
    template <Runtime::NamedEnum E> static std::optional<E> ParseMember(std::string_view text) {
        if (const std::optional<E> named = Runtime::EnumParse<E>(text)) {
            return named;
        }
        const std::optional<std::int64_t> number = Runtime::ParseInt64(text);
        if (!number) {
            return std::nullopt;
        }
        for (const auto& member : Runtime::EnumMembers<E>()) {
            if (static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(member.value)) == *number) {
                return member.value;
            }
        }
        return std::nullopt;
    }

    // A 32-bit decimal integer, sign allowed.
    static std::optional<std::int32_t> ParseInt(std::string_view text) { return Runtime::ParseInt(text); }
};

} // namespace Metagame::MetagameTablesData
