#pragma once

#include <string_view>
#include <type_traits>

namespace CSV {

// One named member of an enumeration, for reading sheet cells that name members.
template <class E> struct EnumMember {
    std::string_view name;
    E value;
};

// An enumeration whose members sheet cells may name declares, in its own namespace, a function found by
// argument-dependent lookup that lists them:
//     constexpr std::array<CSV::EnumMember<Mode>, 2> EnumMembers(Mode) { return {{{"Off", Mode::Off}, ...}}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { *EnumMembers(value).begin() } -> std::convertible_to<EnumMember<E>>;
};

} // namespace CSV
