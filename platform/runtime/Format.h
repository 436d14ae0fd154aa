#pragma once

#include "platform/runtime/NumberFormat.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Runtime {

// The hook for other types: a free function found by argument-dependent lookup,
//     std::string ToFormattedString(const T& value, std::string_view spec);
// receives the text after ':' in "{0:spec}" (empty when there is none). It wins over the built-in texts.
namespace FormatHook {
void ToFormattedString() = delete; // hides other declarations so that only argument-dependent lookup finds the hook

template <class T>
concept Hooked = requires(const T& value, std::string_view spec) {
    { ToFormattedString(value, spec) } -> std::convertible_to<std::string>;
};

template <class T> std::string Call(const T& value, std::string_view spec) {
    return ToFormattedString(value, spec);
}
} // namespace FormatHook

namespace FormatDetail {

struct Argument {
    const void* value;
    std::string (*write)(const void* value, std::string_view spec);
};

template <class T> inline constexpr bool AlwaysFalse = false;

template <class T> std::string Text(const T& value, std::string_view spec) {
    if constexpr (FormatHook::Hooked<T>) {
        return FormatHook::Call(value, spec);
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (FormattableInteger<T> || std::same_as<T, float> || std::same_as<T, double>) {
        return NumberFormat::ToString(value, spec);
    } else if constexpr (std::is_enum_v<T>) {
        return NumberFormat::ToString(static_cast<std::underlying_type_t<T>>(value), spec);
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* text = value;
        return text ? std::string(text) : std::string();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        static_assert(AlwaysFalse<T>,
                      "Runtime::Format cannot write this argument type; declare "
                      "std::string ToFormattedString(const T&, std::string_view spec) in its namespace");
    }
}

template <class T> Argument MakeArgument(const T& value) {
    return {&value, [](const void* p, std::string_view spec) { return Text(*static_cast<const T*>(p), spec); }};
}

// The widest alignment and the longest text (in bytes) a format may produce: far above any real text, low
// enough that a format read from data cannot exhaust memory.
inline constexpr long MaxAlignment = 10'000;
inline constexpr std::size_t MaxOutput = 1 << 20;

std::string Compose(std::string_view format, std::span<const Argument> arguments);

} // namespace FormatDetail

// Composite formatting as the managed runtime's string formatting does it: "{index[,alignment][:spec]}" items
// and "{{" / "}}" for literal braces. The item's format string goes to the argument's text: numbers use
// NumberFormat (so "{1:00}", "{0:N0}", "{0:0.##}", "{0:X2}"), strings, chars and bools ("True"/"False") ignore it,
// enums are written as their integer, other types through the ToFormattedString hook. A positive alignment pads on the
// left to that many characters (code points), a negative one on the right.
//
// The format is always program text: outside texts (player names, server messages) are passed only as arguments,
// never as the format. A malformed format (unbalanced brace, bad item, index beyond the arguments) or a bad number
// spec is therefore a programming error and throws std::invalid_argument naming the format. Where a format does
// come from data (translations, configured texts), an alignment above FormatDetail::MaxAlignment or an output
// above FormatDetail::MaxOutput bytes throws the same way.
template <class... Args> std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatDetail::Argument, sizeof...(Args)> arguments{FormatDetail::MakeArgument(args)...};
    return FormatDetail::Compose(format, arguments);
}

// A format that comes from data (a translation, a configured text) filled with texts. One that doesn't fit them is a
// data error, not a programming one: it is logged as the text of `source` and comes back unformatted.
std::string FormatDataText(std::string_view format, std::span<const std::string> arguments, std::string_view source);

} // namespace Runtime
