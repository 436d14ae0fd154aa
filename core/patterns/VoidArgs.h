#pragma once

namespace Halvo::Game::Patterns {

// The payload of bus events that carry no data.
struct VoidArgs {
    static const VoidArgs empty;
};

inline const VoidArgs VoidArgs::empty{};

} // namespace Halvo::Game::Patterns
