#pragma once

#include "platform/engine/Color.h"

#include <vector>

namespace Engine::Render {

struct GradientColorKey {
    Engine::Color color; // alpha ignored: the alpha keys give it
    float time = 0.0f;   // 0..1
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; // 0..1
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Colour over 0..1 from colour keys and alpha keys, each blended linearly between neighbouring keys and held
// at the first and last key beyond them. Opaque white (one white key, one alpha 1 key) until keys are set.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    // Keys are kept sorted by time. Throws when either list is empty.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Engine::Color Evaluate(float time) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

} // namespace Engine::Render
