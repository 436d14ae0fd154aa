#pragma once

#include <string_view>

namespace Halvo::Users {

namespace detail {

template <typename T>
constexpr std::string_view QualifiedName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = signature.find(marker) + marker.size();
    constexpr std::size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

} // namespace detail

// The simple name of a type, without its namespaces or enclosing classes: the default user-file name of a record
// ("SaveLoadData" for Data::SaveLoadData).
template <typename T>
constexpr std::string_view RecordTypeName() {
    constexpr std::string_view qualified = detail::QualifiedName<T>();
    constexpr std::size_t templateStart = qualified.find('<');
    constexpr std::string_view head = qualified.substr(0, templateStart);
    constexpr std::size_t scope = head.rfind("::");
    return scope == std::string_view::npos ? qualified : qualified.substr(scope + 2);
}

} // namespace Halvo::Users
