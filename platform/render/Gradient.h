#pragma once

#include "platform/engine/Color.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Engine::Render {

struct GradientColorKey {
    Engine::Color color; // alpha ignored: the alpha keys give it
    float time = 0.0f;   // 0..1
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
    HALVO_FIELDS(GradientColorKey, HALVO_FIELD(color, "color"), HALVO_FIELD(time, "time"))
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f; // 0..1
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
    HALVO_FIELDS(GradientAlphaKey, HALVO_FIELD(alpha, "alpha"), HALVO_FIELD(time, "time"))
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

// File form of gradient fields in HALVO_FIELDS:
//   {"colorKeys": [{"color": [r, g, b, a], "time": 0.0}, ...], "alphaKeys": [{"alpha": 1.0, "time": 0.0}, ...]}
// keys in any order; a list left out keeps the gradient's keys. An empty list, or anything else, fails to read
// and leaves the gradient as it was.
bool ReadJsonValue(const Runtime::Json& in, Gradient& value, std::string& error);
void WriteJsonValue(Runtime::Json& out, const Gradient& value);

} // namespace Engine::Render
