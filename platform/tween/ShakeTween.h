#pragma once

#include "platform/engine/Transform.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <vector>

namespace Engine::Tween::Detail {

// Shakes a transform's local position through random points around where it stood, ending back there (or hands
// the offsets to a setter).
// The points are drawn when the shake starts, from Runtime::Random::Shared().
class ShakeTween final : public TweenCore {
public:
    using OffsetSetter = std::function<void(Engine::Vector3)>;

    ShakeTween(Engine::Transform& transform, Engine::Vector3 strength, int vibrato, float randomness, bool fadeOut);
    // Hands each offset to `apply` instead of moving a transform.
    ShakeTween(OffsetSetter apply, Engine::Vector3 strength, int vibrato, float randomness, bool fadeOut);

protected:
    void Capture() override;
    bool RenderLoop(long long loop, double local, bool forward) override;

private:
    Engine::Transform* _transform = nullptr; // the target: the tween dies with it
    OffsetSetter _apply;
    Engine::Vector3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Engine::Vector3 _origin;
    std::vector<Engine::Vector3> _offsets; // first and last are zero
};

} // namespace Engine::Tween::Detail
