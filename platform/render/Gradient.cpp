/*
 * Evaluates a colour gradient and reads and writes it as JSON. SetKeys sorts both key lists and
 * refuses empty ones, and Sample depends on both: it walks the keys in time order and takes the
 * first and last without checking. Evaluate samples the colour and alpha lists separately, so
 * their keys need not share times or counts.
 */
#include "platform/render/Gradient.h"

#include "platform/engine/ColorJson.h"
#include "platform/runtime/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render {

namespace {

template <class Key> void SortByTime(std::vector<Key>& keys) {
    // Stable, so keys with equal times stay in the order given. That allows a hard change: with
    // red then blue both at 0.5, the blend ends in red at 0.5 and goes on from blue just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The two keys around `time` and the blend between them; both the same key beyond the ends.
template <class Key, class Blend> auto Sample(const std::vector<Key>& keys, float time, Blend blend) {
    if (time <= keys.front().time)
        return blend(keys.front(), keys.front(), 0.0f);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        // Stops at the first key at or after `time`. Between keys at 0.2 and 0.6, a time of 0.3
        // blends by 0.1 / 0.4 = 0.25.
        if (time <= b.time) {
            const float span = b.time - a.time;
            return blend(a, b, span > 0.0f ? (time - a.time) / span : 1.0f);
        }
    }
    // Reached past the last key, and also for a NaN time, since all the comparisons above fail for
    // it.
    return blend(keys.back(), keys.back(), 0.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// What a file holds of a gradient.
struct GradientForm {
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    HALVO_FIELDS(GradientForm, HALVO_FIELD(colorKeys, "colorKeys"), HALVO_FIELD(alphaKeys, "alphaKeys"))
};

} // namespace

Gradient::Gradient()
    : _colorKeys{{Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, 0.0f}}
    , _alphaKeys{{1.0f, 0.0f}} {}

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Tested before the members change, so a throw leaves the old keys in place.
    if (colorKeys.empty() || alphaKeys.empty())
        throw std::invalid_argument("Gradient::SetKeys: give at least one colour key and one alpha key");
    SortByTime(colorKeys);
    SortByTime(alphaKeys);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Engine::Color Gradient::Evaluate(float time) const {
    Engine::Color color = Sample(_colorKeys, time, [](const GradientColorKey& a, const GradientColorKey& b, float t) {
        // The 0 alpha is a placeholder, replaced below from the alpha keys.
        return Engine::Color{Lerp(a.color.r, b.color.r, t), Lerp(a.color.g, b.color.g, t),
                             Lerp(a.color.b, b.color.b, t), 0.0f};
    });
    color.a = Sample(_alphaKeys, time, [](const GradientAlphaKey& a, const GradientAlphaKey& b, float t) {
        return Lerp(a.alpha, b.alpha, t);
    });
    return color;
}

bool ReadJsonValue(const Runtime::Json& in, Gradient& value, std::string& error) {
    if (!in.is_object()) {
        error = std::string("expected {\"colorKeys\": [...], \"alphaKeys\": [...]}, got ") + in.type_name();
        return false;
    }
    // Starts from the present keys, so a list the file leaves out keeps them. Reading into this
    // copy also keeps `value` unchanged if a later check fails.
    GradientForm form{value.colorKeys(), value.alphaKeys()};
    if (!Runtime::ReadValue(in, form, error))
        return false;
    // Caught here because SetKeys would throw, while readers report a bad file by returning false
    // with a message.
    if (form.colorKeys.empty() || form.alphaKeys.empty()) {
        error = std::string(form.colorKeys.empty() ? "colorKeys" : "alphaKeys") + ": expected at least one key";
        return false;
    }
    value.SetKeys(std::move(form.colorKeys), std::move(form.alphaKeys));
    return true;
}

void WriteJsonValue(Runtime::Json& out, const Gradient& value) {
    // Keys are written in time order, whatever order they were given in.
    Runtime::WriteValue(out, GradientForm{value.colorKeys(), value.alphaKeys()});
}

} // namespace Engine::Render
