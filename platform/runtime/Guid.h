#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Runtime {

// A 128-bit identifier. Its bytes are kept in the order its text shows them.
class Guid {
public:
    // The empty identifier, all zeros.
    Guid() = default;

    // A random (version 4) identifier; safe from any thread.
    static Guid NewGuid();
    static Guid Empty() { return {}; }

    // "D": 8-4-4-4-12 lower-case hex digits with hyphens; "N": 32 digits. Another format throws
    // std::invalid_argument. Either letter may be lower case.
    std::string ToString(std::string_view format = "D") const;

    // Reads the "D" or "N" form, hex digits in either case; anything else gives nullopt.
    static std::optional<Guid> Parse(std::string_view text);

    bool operator==(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> _bytes{};
};

} // namespace Runtime
