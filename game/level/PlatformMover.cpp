/*
 * Runs a platform in a loop: Play starts a tween over the three points in `_wps`, MoveTo applies
 * each tweened point, and Complete starts the wait that picks the next three points and calls Play
 * again. `_index` is the path index where the current leg ends.
 */
#include "game/level/PlatformMover.h"

#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <vector>

namespace Game::Platforms {

void PlatformMover::Start() {
    // The first leg starts where the platform stands, not at path point 0, so it does not jump
    // when placed off the path.
    _wps = {CurrentPosition(), GetPointFromPath(1), GetPointFromPath(2)};
    _index = 2;
    Play();
}

void PlatformMover::OnDestroy() {
    StopAllCoroutines();
    // The tween's callbacks capture `this`, so it must not outlive the component.
    _tweener.Kill();
}

Engine::Transform* PlatformMover::GetTransform() {
    Engine::Transform* anchor = _iconTransform.Get();
    return anchor ? anchor : &transform();
}

Engine::Vector2 PlatformMover::CurrentPosition() const {
    if (const auto* body = _rigidbody.Get())
        return body->position();
    const Engine::Vector3 p = transform().position();
    return {p.x, p.y};
}

Engine::Vector2 PlatformMover::GetPointFromPath(int index) const {
    const Engine::Tween::TweenPath* path = _path.Get();
    if (!path || index < 0 || index >= static_cast<int>(path->wps().size()))
        return CurrentPosition();
    const Engine::Vector3 p = path->wps()[static_cast<std::size_t>(index)];
    return {p.x, p.y};
}

void PlatformMover::Play() {
    const Engine::Tween::TweenPath* path = _path.Get();
    if (!path)
        return;
    _tweener.Kill();
    // Without this reset the first offset of a leg would be measured from the previous leg's last
    // point.
    _lastPoint = _wps[0];
    _tweener = Engine::Tween::Path2D([this](Engine::Vector2 point) { MoveTo(point); },
                                     std::vector<Engine::Vector2>(_wps.begin(), _wps.end()), path->duration(),
                                     std::max(path->pathResolution(), 1), true)
                   .SetDelay(path->delay())
                   .SetEase(Engine::Tween::Ease::Linear)
                   .SetFixedUpdate(true)
                   .SetTarget(*this)
                   .OnComplete([this] { Complete(); });
}

void PlatformMover::MoveTo(Engine::Vector2 point) {
    const Engine::Vector2 offset = point - _lastPoint;
    _lastPoint = point;
    if (auto* body = _rigidbody.Get()) {
        const auto step = static_cast<float>(Engine::Time::fixedDeltaTime());
        // An offset of 0.1 in a 0.02 s step gives a velocity of 5; a zero step gives zero instead
        // of a division by zero.
        body->SetVelocity(step > 0.0f ? offset / step : Engine::Vector2{});
        body->MovePosition(point);
    }
    if (_afterUpdateAction)
        _afterUpdateAction(offset);
}

void PlatformMover::Complete() {
    if (auto* body = _rigidbody.Get())
        body->SetVelocity({});
    StopAllCoroutines();
    StartCoroutine(WaitAndPlayNextLeg());
}

Engine::Routine PlatformMover::WaitAndPlayNextLeg() {
    // The leg's last move is only made in this physics step: a rider told to stand still now would cancel its own
    // share of it, so the zero move follows the step.
    co_await Engine::WaitForFixedUpdate{};
    if (_afterUpdateAction)
        _afterUpdateAction(Engine::Vector2{});
    co_await Engine::WaitForSeconds{_waitTimeAtPoint};
    const Engine::Tween::TweenPath* path = _path.Get();
    const int count = path ? static_cast<int>(path->wps().size()) : 0;
    // With five points the legs end at 2, 4, 2, 0, then 2 again: at 4, 4 + 2 >= 5 turns it back,
    // and at 0, 0 - 2 < 0 turns it forward.
    if (_forward && _index + 2 >= count)
        _forward = false;
    else if (!_forward && _index - 2 < 0)
        _forward = true;
    const int sign = _forward ? 1 : -1;
    _wps = {GetPointFromPath(_index), GetPointFromPath(_index + sign), GetPointFromPath(_index + 2 * sign)};
    _index += 2 * sign;
    Play();
}

} // namespace Game::Platforms
