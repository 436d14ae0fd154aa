#pragma once

namespace Halvo::Core {

// A 3D point or direction. Kept here until the engine has its own vector types.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

} // namespace Halvo::Core
