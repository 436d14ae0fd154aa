#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// Serialised fields of plain records, listed once and walked by any visitor (JSON, CSV, a debug panel).
//
//     struct PriceCurrency {
//         CurrencyType currencyType = CurrencyType::None;
//         int count = 0;
//         HALVO_FIELDS(PriceCurrency,
//             HALVO_FIELD(currencyType, "<CurrencyType>k__BackingField"),
//             HALVO_FIELD(count, "count"))
//     };
//
// Fields are listed in declaration order under their stored names. A derived record uses
// HALVO_FIELDS_DERIVED(Derived, Base, ...): the base's fields come first, as the stored form keeps
// inherited fields before the record's own. The macros may name private members but must stand in a public
// section, so that visitors can reach the list.

namespace Runtime {

// One serialised field: its stored name and the member it reads and writes.
template <typename Class, typename Member>
struct Field {
    using ClassType = Class;
    using MemberType = Member;

    std::string_view name;
    Member Class::*member;
};

template <typename Class, typename Member>
constexpr Field<Class, Member> MakeField(Member Class::*member, std::string_view name) {
    return {name, member};
}

namespace detail {

template <typename T>
struct IsFieldTuple : std::false_type {};

template <typename... Classes, typename... Members>
struct IsFieldTuple<std::tuple<Field<Classes, Members>...>> : std::true_type {};

template <typename Tuple, std::size_t... I>
constexpr bool FieldNamesUnique(const Tuple& fields, std::index_sequence<I...>) {
    const std::string_view names[] = {std::string_view{}, std::get<I>(fields).name...};
    constexpr std::size_t count = sizeof...(I);
    for (std::size_t a = 1; a <= count; ++a) {
        for (std::size_t b = a + 1; b <= count; ++b) {
            if (names[a] == names[b]) {
                return false;
            }
        }
    }
    return true;
}

} // namespace detail

// A type that lists its serialised fields with HALVO_FIELDS or HALVO_FIELDS_DERIVED.
template <typename T>
concept IsRecord = std::is_class_v<T> && requires {
    { T::HalvoFields() };
} && detail::IsFieldTuple<std::remove_cvref_t<decltype(T::HalvoFields())>>::value;

// The number of serialised fields of a record, inherited ones included.
template <IsRecord T>
inline constexpr std::size_t FieldCount = std::tuple_size_v<decltype(T::HalvoFields())>;

// True when no two serialised fields of the record share a stored name.
template <IsRecord T>
constexpr bool HasUniqueFieldNames() {
    return detail::FieldNamesUnique(T::HalvoFields(), std::make_index_sequence<FieldCount<T>>{});
}

// Calls visitor(std::string_view name, Member& member) for each serialised field in order; the member is
// const when the record is.
template <typename Record, typename Visitor>
    requires IsRecord<std::remove_const_t<Record>>
constexpr void ForEachField(Record& record, Visitor&& visitor) {
    using Plain = std::remove_const_t<Record>;
    static_assert(HasUniqueFieldNames<Plain>(), "two fields of this record have the same stored name: rename one");
    std::apply([&](const auto&... field) { (visitor(field.name, record.*(field.member)), ...); },
               Plain::HalvoFields());
}

} // namespace Runtime

// One field inside HALVO_FIELDS: the member and its stored name as text.
#define HALVO_FIELD(member, name) ::Runtime::MakeField(&HalvoRecordSelf::member, name)

// The field list of a record, placed inside its class body.
#define HALVO_FIELDS(Class, ...)                                                                          \
    using HalvoRecordSelf = Class;                                                                        \
    static constexpr auto HalvoFields() { return ::std::make_tuple(__VA_ARGS__); }

// The field list of a record derived from another record; the base's fields come first.
#define HALVO_FIELDS_DERIVED(Class, Base, ...)                                                            \
    using HalvoRecordSelf = Class;                                                                        \
    static_assert(::Runtime::IsRecord<Base>, #Base " lists no fields: give it HALVO_FIELDS");             \
    static constexpr auto HalvoFields() {                                                                 \
        return ::std::tuple_cat(Base::HalvoFields(), ::std::make_tuple(__VA_ARGS__));                     \
    }
