#pragma once

namespace Halvo::Core {

// A point or size on an integer grid.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr bool operator==(Vector3Int, Vector3Int) = default;
};

} // namespace Halvo::Core
