#pragma once

namespace Halvo::Core {

// Two-dimensional gradient (Perlin) noise, nominally in 0..1 (it may stray slightly outside), 0.5 at every integer
// lattice point, smooth everywhere. The same inputs give the same value on every run.
float PerlinNoise(float x, float y);

} // namespace Halvo::Core
