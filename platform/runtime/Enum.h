#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Member names of enums, listed once beside the enum and used wherever a member is written or read as text: logs
// and reports, sheet cells (core/csv), JSON fields that opt in (EnumJson.h).
//
//     enum class HeroType : std::int32_t { Alesha = 0, Dobrynya = 1, Ilya = 2 };
//     HALVO_ENUM(HeroType, Alesha, Dobrynya, Ilya)
//
// Each member is named by its identifier. Where the names differ from the identifiers, list pairs instead:
//
//     HALVO_ENUM_NAMED(DeviceIdError, (Unknown, "UNKNOWN"), (Network, "NETWORK"))
//
// The values stay in the enum; the list only names them, so its order is free (declaration order reads best). A
// member left out of the list has no name: EnumName gives its number and EnumParse doesn't find it, so a new member
// goes into both. Names are string literals. The macro stands at namespace scope in the enum's own namespace, as the
// table is found by argument-dependent lookup (an enum nested in a class can't be listed). Up to 342 members.
//
// Listing an enum changes no stored form: Json.h and Format write enums as numbers either way.

namespace Runtime {

// One listed member: its value and its name.
template <class E> struct EnumMember {
    E value;
    std::string_view name;
};

namespace detail {

template <class E, class Table> struct IsMemberTable : std::false_type {};

template <class E, std::size_t N> struct IsMemberTable<E, std::array<EnumMember<E>, N>> : std::true_type {};

// Sorted copies keep the check cheap for long lists.
template <class E, std::size_t N> constexpr bool MembersUnique(const std::array<EnumMember<E>, N>& members) {
    std::array<std::string_view, N> names{};
    std::array<std::underlying_type_t<E>, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        names[i] = members[i].name;
        values[i] = static_cast<std::underlying_type_t<E>>(members[i].value);
    }
    std::sort(names.begin(), names.end());
    std::sort(values.begin(), values.end());
    return std::adjacent_find(names.begin(), names.end()) == names.end() &&
           std::adjacent_find(values.begin(), values.end()) == values.end();
}

} // namespace detail

// An enum listed with HALVO_ENUM or HALVO_ENUM_NAMED.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    HalvoEnumMembers(value);
} && detail::IsMemberTable<E, decltype(HalvoEnumMembers(E{}))>::value;

namespace detail {

template <NamedEnum E> inline constexpr auto EnumTable = HalvoEnumMembers(E{});

} // namespace detail

// Every listed member, in the order of the list.
template <NamedEnum E> constexpr const auto& EnumMembers() {
    static_assert(detail::MembersUnique(detail::EnumTable<E>),
                  "two members of this enum list have the same name or the same value: list each member once");
    return detail::EnumTable<E>;
}

// The member's name; nothing for a value no member has (a combination of flags, a number from newer data).
template <NamedEnum E> constexpr std::optional<std::string_view> FindEnumName(E value) {
    for (const EnumMember<E>& member : EnumMembers<E>()) {
        if (member.value == value) {
            return member.name;
        }
    }
    return std::nullopt;
}

// The member's name; a value no member has gives its number ("9", "-1"), so that logs and reports lose nothing.
template <NamedEnum E> std::string EnumName(E value) {
    if (const std::optional<std::string_view> name = FindEnumName(value)) {
        return std::string(*name);
    }
    return std::to_string(+static_cast<std::underlying_type_t<E>>(value));
}

// The member of exactly this name. Case matters and nothing is trimmed, as sheets and saved texts spell names as the
// list does; numbers are not names (readers that take them, such as sheet cells, parse them themselves).
template <NamedEnum E> constexpr std::optional<E> EnumParse(std::string_view name) {
    for (const EnumMember<E>& member : EnumMembers<E>()) {
        if (member.name == name) {
            return member.value;
        }
    }
    return std::nullopt;
}

} // namespace Runtime

// Names each member by its identifier. At namespace scope, next to the enum.
#define HALVO_ENUM(Type, ...)                                                                                          \
    constexpr auto HalvoEnumMembers(Type) {                                                                            \
        using HalvoEnumSelf = Type;                                                                                    \
        return ::std::to_array<::Runtime::EnumMember<Type>>(                                                           \
            {HALVO_ENUM_FOR_EACH_(HALVO_ENUM_BY_IDENTIFIER_, __VA_ARGS__)});                                           \
    }

// Names each member by the text paired with it: HALVO_ENUM_NAMED(Type, (Member, "Name"), ...).
#define HALVO_ENUM_NAMED(Type, ...)                                                                                    \
    constexpr auto HalvoEnumMembers(Type) {                                                                            \
        using HalvoEnumSelf = Type;                                                                                    \
        return ::std::to_array<::Runtime::EnumMember<Type>>({HALVO_ENUM_FOR_EACH_(HALVO_ENUM_BY_PAIR_, __VA_ARGS__)}); \
    }

#define HALVO_ENUM_BY_IDENTIFIER_(member) {HalvoEnumSelf::member, #member},
#define HALVO_ENUM_BY_PAIR_(pair) HALVO_ENUM_PAIR_ pair
#define HALVO_ENUM_PAIR_(member, name) {HalvoEnumSelf::member, name},

// macro(x) for each argument. Each rescan of HALVO_ENUM_EXPAND_ takes one more step, 342 in all.
#define HALVO_ENUM_FOR_EACH_(macro, ...) __VA_OPT__(HALVO_ENUM_EXPAND_(HALVO_ENUM_STEP_(macro, __VA_ARGS__)))
#define HALVO_ENUM_STEP_(macro, first, ...)                                                                            \
    macro(first) __VA_OPT__(HALVO_ENUM_AGAIN_ HALVO_ENUM_PARENS_(macro, __VA_ARGS__))
#define HALVO_ENUM_AGAIN_() HALVO_ENUM_STEP_
#define HALVO_ENUM_PARENS_ ()
#define HALVO_ENUM_EXPAND_(...)                                                                                        \
    HALVO_ENUM_EXPAND4_(HALVO_ENUM_EXPAND4_(HALVO_ENUM_EXPAND4_(HALVO_ENUM_EXPAND4_(__VA_ARGS__))))
#define HALVO_ENUM_EXPAND4_(...)                                                                                       \
    HALVO_ENUM_EXPAND3_(HALVO_ENUM_EXPAND3_(HALVO_ENUM_EXPAND3_(HALVO_ENUM_EXPAND3_(__VA_ARGS__))))
#define HALVO_ENUM_EXPAND3_(...)                                                                                       \
    HALVO_ENUM_EXPAND2_(HALVO_ENUM_EXPAND2_(HALVO_ENUM_EXPAND2_(HALVO_ENUM_EXPAND2_(__VA_ARGS__))))
#define HALVO_ENUM_EXPAND2_(...)                                                                                       \
    HALVO_ENUM_EXPAND1_(HALVO_ENUM_EXPAND1_(HALVO_ENUM_EXPAND1_(HALVO_ENUM_EXPAND1_(__VA_ARGS__))))
#define HALVO_ENUM_EXPAND1_(...) __VA_ARGS__
