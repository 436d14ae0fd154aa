#pragma once

namespace Halvo::Core {

// A 2D point or direction. Kept here until the engine has its own vector types.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Vector2&, const Vector2&) = default;
};

} // namespace Halvo::Core
