/*
 * Moves a point along straight lines between random offsets that begin and end at zero. Capture
 * draws all offsets up front, so rendering the same time twice gives the same place. RenderLoop
 * picks the segment for the current progress, blends its two ends, and either adds the result to
 * the captured origin or hands it to the setter.
 */
#include "platform/tween/ShakeTween.h"

#include "platform/runtime/Random.h"
#include "platform/tween/ValueTraits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Tween::Detail {

ShakeTween::ShakeTween(Engine::Transform& transform, Engine::Vector3 strength, int vibrato, float randomness,
                       bool fadeOut)
    : _transform(&transform)
    , _strength(strength)
    , _vibrato(std::max(vibrato, 1))
    , _randomness(std::clamp(randomness, 0.0f, 180.0f))
    , _fadeOut(fadeOut) {
    SetTarget(transform);
    ease = Ease::Linear;
}

// No target is set here, so a caller whose setter refers to an object has to call SetTarget
// itself.
ShakeTween::ShakeTween(OffsetSetter apply, Engine::Vector3 strength, int vibrato, float randomness, bool fadeOut)
    : _apply(std::move(apply))
    , _strength(strength)
    , _vibrato(std::max(vibrato, 1))
    , _randomness(std::clamp(randomness, 0.0f, 180.0f))
    , _fadeOut(fadeOut) {
    ease = Ease::Linear;
}

void ShakeTween::Capture() {
    // Read at capture rather than construction, so movement made before the shake starts is kept.
    if (_transform)
        _origin = _transform->localPosition();
    // `vibrato` swings per second; each swings back roughly opposite the last, turned by up to `randomness`.
    const int swings = std::max(2, static_cast<int>(_vibrato * duration));
    auto& random = Runtime::Random::Shared();
    // Vibrato 10 over 0.5 s gives 5 swings: a zero, four random offsets and a closing zero, so six
    // points and five segments. The minimum of two swings ensures at least one random offset.
    _offsets.assign(1, Engine::Vector3::zero());
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i < swings; ++i) {
        // With 5 swings the fade runs 0.8, 0.6, 0.4, 0.2.
        const float fade = _fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(swings) : 1.0f;
        const float radians = angle * std::numbers::pi_v<float> / 180.0f;
        // X and y share one direction, scaled per axis; z is drawn separately.
        _offsets.push_back(Engine::Vector3{std::cos(radians) * _strength.x, std::sin(radians) * _strength.y,
                                           random.Range(-1.0f, 1.0f) * _strength.z} *
                           fade);
        // Randomness 0 swings back and forth along one line; 180 allows any direction.
        angle += 180.0f + random.Range(-_randomness, _randomness);
    }
    _offsets.push_back(Engine::Vector3::zero());
}

bool ShakeTween::RenderLoop(long long /*loop*/, double local, bool /*forward*/) {
    const double progress = duration > 0.0 ? Eased(local / duration) : 1.0;
    const double segments = static_cast<double>(_offsets.size() - 1);
    const double point = std::clamp(progress, 0.0, 1.0) * segments;
    // At progress 1 with six offsets, point is 5; the cap gives index 4 and t = 1, which lands on
    // the closing zero without reading beyond the list.
    const auto index = std::min(static_cast<std::size_t>(point), _offsets.size() - 2);
    const auto t = static_cast<float>(point - static_cast<double>(index));
    Engine::Vector3 offset = ValueTraits<Engine::Vector3>::Lerp(_offsets[index], _offsets[index + 1], t);
    if (!_transform) {
        const std::uint64_t before = generation();
        _apply(snapping ? ValueTraits<Engine::Vector3>::Snap(offset) : offset);
        return !Interrupted(before);
    }
    Engine::Vector3 position = _origin + offset;
    // Snaps the sum, so the final position is snapped too, even if the origin was not.
    if (snapping)
        position = ValueTraits<Engine::Vector3>::Snap(position);
    _transform->SetLocalPosition(position);
    return true;
}

} // namespace Engine::Tween::Detail
