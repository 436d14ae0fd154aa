#include "game/level/traps/DoorTrap.h"

#include "core/patterns/Services.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace Game::Traps {
namespace {

bool Holds(const std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>& zone,
           const Engine::Physics2D::Collider2D& collider) {
    return std::any_of(zone.begin(), zone.end(), [&collider](const auto& held) { return held.Get() == &collider; });
}

bool Empty(const std::vector<Engine::ObjectRef<Engine::Physics2D::Collider2D>>& zone) {
    return std::none_of(zone.begin(), zone.end(), [](const auto& held) { return static_cast<bool>(held); });
}

} // namespace

void DoorTrap::Awake() {
    if (auto* locator = Halvo::Game::Patterns::Services::locator())
        _collector = locator->Locate<IObjectCollecter>();
}

void DoorTrap::Start() {
    if (auto* collector = _collector.Get())
        collector->AddObjectToGameController(this);
    if (auto* skeleton = _skeletonAnimator.Get())
        _animator = skeleton->GetComponent<Engine::Animator>();
    if (auto* animator = _animator.Get()) {
        for (const auto& parameter : animator->parameters()) {
            if (parameter.name == "Open")
                OpenParametrId = parameter.nameHash();
            else if (parameter.name == "Close")
                CloseParametrId = parameter.nameHash();
        }
    }
    _opened = true;
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
    for (const auto& lock : _lockIndicator)
        if (auto* renderer = lock.Get()) {
            Engine::Color color = renderer->color();
            color.a = 0.0f;
            renderer->SetColor(color);
        }
}

Engine::Vector3 DoorTrap::GetPosition() {
    return _profilePosition ? _profilePosition->position() : transform().position();
}

void DoorTrap::Close() {
    if (!_opened)
        return;
    SetTrigger(CloseParametrId);
    if (auto* collider = _collider.Get())
        collider->SetEnabled(true);
    _opened = false;
    FadeLocks(1.0f);
}

void DoorTrap::Open() {
    if (_opened)
        return;
    FadeLocks(0.0f);
    SetTrigger(OpenParametrId);
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
    _opened = true;
}

void DoorTrap::SetTrigger(int id) {
    // An id the animator lacks starts no transition.
    if (auto* animator = _animator.Get())
        animator->SetTrigger(id);
}

void DoorTrap::FadeLocks(float alpha) {
    for (Engine::Tween::Handle& fade : _fades)
        fade.Kill();
    _fades.clear();
    for (const auto& lock : _lockIndicator) {
        Engine::Render::SpriteRenderer* renderer = lock.Get();
        if (!renderer)
            continue;
        Engine::Tween::Handle fade = Engine::Tween::To<float>([renderer] { return renderer->color().a; },
                                                              [renderer](float a) {
                                                                  Engine::Color color = renderer->color();
                                                                  color.a = a;
                                                                  renderer->SetColor(color);
                                                              },
                                                              alpha, _fadeTime);
        fade.SetTarget(*renderer);
        _fades.push_back(fade);
    }
}

void DoorTrap::Enter(Colliders& zone, const Engine::Physics2D::Collider2D& collider) {
    if (!Holds(zone, collider))
        zone.emplace_back(const_cast<Engine::Physics2D::Collider2D*>(&collider));
}

void DoorTrap::Leave(Colliders& zone, const Engine::Physics2D::Collider2D& collider) {
    std::erase_if(zone, [&collider](const auto& held) { return !held || held.Get() == &collider; });
}

void DoorTrap::Settle(const Colliders& left, DoorInfoState leftText, const Colliders& right, DoorInfoState rightText) {
    if (!Empty(left))
        return;
    if (!Empty(right))
        _state = rightText;
    else if (_state == leftText || _state == rightText)
        _state = DoorInfoState::Hide;
}

void DoorTrap::SetLeftState(const Engine::Physics2D::Collider2D& collider) {
    Enter(_leftCols, collider);
    _state = DoorInfoState::LeftText;
}

void DoorTrap::UnsetLeftState(const Engine::Physics2D::Collider2D& collider) {
    Leave(_leftCols, collider);
    Settle(_leftCols, DoorInfoState::LeftText, _rightCols, DoorInfoState::RightText);
}

void DoorTrap::SetRightState(const Engine::Physics2D::Collider2D& collider) {
    Enter(_rightCols, collider);
    _state = DoorInfoState::RightText;
}

void DoorTrap::UnsetRightState(const Engine::Physics2D::Collider2D& collider) {
    Leave(_rightCols, collider);
    Settle(_rightCols, DoorInfoState::RightText, _leftCols, DoorInfoState::LeftText);
}

} // namespace Game::Traps
