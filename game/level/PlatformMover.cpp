#include "game/level/PlatformMover.h"

#include "platform/engine/Time.h"

#include <stdexcept>

namespace Game::Platforms {

void PlatformMover::Start() {
    if (_legDuration <= 0.0f)
        throw std::invalid_argument("PlatformMover: _legDuration must be positive; set it on the platform");
    if (auto* body = _rigidbody.Get(); body && !_points.empty())
        body->SetPosition(_points.front());
}

Engine::Vector2 PlatformMover::PointOnLeg(float progress) const {
    const Engine::Vector2 a = _points[_from];
    const Engine::Vector2 b = _points[_to];
    return {a.x + (b.x - a.x) * progress, a.y + (b.y - a.y) * progress};
}

void PlatformMover::NextLeg() {
    _time = 0.0f;
    const std::size_t last = _points.size() - 1;
    const bool forward = _to > _from;
    _from = _to;
    if (forward)
        _to = _from == last ? _from - 1 : _from + 1;
    else
        _to = _from == 0 ? 1 : _from - 1;
}

void PlatformMover::FixedUpdate() {
    auto* body = _rigidbody.Get();
    const auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
    if (!body || _points.size() < 2 || step <= 0.0f)
        return;
    if (_legCompleted) {
        // Told before this step's move, so a rider's zero move cannot cancel the move that follows it.
        _legCompleted = false;
        if (_afterUpdate)
            _afterUpdate(Engine::Vector2{});
    }
    _time += step;
    // A leg of whole steps ends on its last step, whatever the rounding of the sum.
    if (_legDuration - _time < step * 0.5f)
        _time = _legDuration;
    const Engine::Vector2 old = body->position();
    const Engine::Vector2 next = PointOnLeg(_time / _legDuration);
    const Engine::Vector2 offset{next.x - old.x, next.y - old.y};
    body->SetVelocity({offset.x / step, offset.y / step});
    body->MovePosition(next);
    if (_afterUpdate)
        _afterUpdate(offset);
    if (_time >= _legDuration) {
        NextLeg();
        _legCompleted = true;
    }
}

} // namespace Game::Platforms
