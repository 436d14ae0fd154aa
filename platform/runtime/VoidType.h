#pragma once

namespace Runtime {

// The result value of operations that have none, so that generic code can treat them like any other.
struct VoidType {
    friend constexpr bool operator==(VoidType, VoidType) { return true; }
};

} // namespace Runtime
