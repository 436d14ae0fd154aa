/*
 * Moves one chest icon between two ends and cross-fades their canvas groups. Update asks the
 * camera scroller each frame whether the treasury is out of view on the left, and starts a flight
 * only when the answer changes. The flight is a coroutine in two phases, travel and then fade-in,
 * both run on the shared `_currentTime`, which StartFly also uses to turn an unfinished flight
 * around.
 */
#include "ui/map/ChestFlyEffect.h"

#include "ui/map/CameraScroller.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace UI::Map {

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// The colour is read, changed and written back, so the image keeps its tint.
void SetImageAlpha(Engine::UI::Image* image, float alpha) {
    Engine::Color color = image->color();
    color.a = alpha;
    image->SetColor(color);
}

} // namespace

void ChestFlyEffect::SetEnds(Engine::Transform* closeButton, Engine::Transform* treasury,
                             Engine::UI::CanvasGroup* closeButtonGroup, Engine::UI::CanvasGroup* treasuryGroup) {
    _closeButton = closeButton;
    _treasury = treasury;
    _closeButtonCanvasGroup = closeButtonGroup;
    _treasuryCanvasGroup = treasuryGroup;
}

void ChestFlyEffect::Init(Engine::Component* cameraScroller) {
    _cameraScroller = dynamic_cast<CameraScroller*>(cameraScroller);
    if (auto* chest = _chest.Get())
        _parent = chest->transform().parent();
    // Set to the end of a flight, so the mirrored time of the first one is 0 and it starts from
    // the beginning.
    _currentTime = _flyTime;
}

void ChestFlyEffect::Update() {
    auto* scroller = _cameraScroller.Get();
    if (!scroller)
        return;
    auto* treasury = _treasury.Get();
    // Unclamped, so the treasury's real place counts. Without a treasury the result is false.
    const bool far = treasury && scroller->IsFarFromPosition(treasury->position(), true, false);
    if (far && _buttonToTreasury) {
        _buttonToTreasury = false;
        StartFly(treasury, _closeButton.Get(), _treasuryCanvasGroup.Get(), _closeButtonCanvasGroup.Get());
    } else if (!far && !_buttonToTreasury) {
        _buttonToTreasury = true;
        StartFly(_closeButton.Get(), treasury, _closeButtonCanvasGroup.Get(), _treasuryCanvasGroup.Get());
    }
}

void ChestFlyEffect::StartFly(Engine::Transform* from, Engine::Transform* to, Engine::UI::CanvasGroup* fromCG,
                              Engine::UI::CanvasGroup* toCG) {
    auto* chest = _chest.Get();
    if (!from || !to || !chest)
        return;
    // A finished flight leaves the icon attached to its target, so it returns to its first parent
    // before flying again.
    chest->transform().SetParent(_parent.Get(), true);
    // A reversed flight starts at the mirrored time, so the icon goes on from where it is.
    _currentTime = std::clamp(_flyTime - _currentTime, 0.0f, _flyTime);
    // The old coroutine must stop before the new one starts, as both would advance `_currentTime`.
    // With a fly time of 0.5, a flight turned at 0.2 resumes at 0.3: 60% from the new start is the
    // same point as 40% from the old one.
    StopCoroutine(_flyCoroutine);
    _flyCoroutine = StartCoroutine(FlyTreasuryIcon(chest, from->position(), to, fromCG, toCG, _flyTime));
}

// The start is a fixed point, but the target is read again each frame, so the icon follows it if
// it moves. References are resolved anew after each wait, as objects may vanish between frames.
Engine::Routine ChestFlyEffect::FlyTreasuryIcon(Engine::ObjectRef<Engine::UI::Image> objectFly, Engine::Vector3 from,
                                                Engine::ObjectRef<Engine::Transform> to,
                                                Engine::ObjectRef<Engine::UI::CanvasGroup> fromCG,
                                                Engine::ObjectRef<Engine::UI::CanvasGroup> toCG, float flyTime) {
    if (auto* image = objectFly.Get())
        SetImageAlpha(image, 1.0f);
    while (_currentTime <= flyTime) {
        _currentTime += static_cast<float>(Engine::Time::deltaTime());
        auto* image = objectFly.Get();
        auto* target = to.Get();
        if (!image || !target)
            co_return;
        image->transform().SetPosition(from + (target->position() - from) * Clamp01(_currentTime / flyTime));
        // The source fades over `_fadeTime`, not the whole flight: with 0.1 it is half gone at
        // 0.05.
        if (auto* group = fromCG.Get())
            group->SetAlpha(1.0f - Clamp01(_currentTime / _fadeTime));
        co_await Engine::NextFrame{};
    }
    if (auto* group = fromCG.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        group->SetAlpha(0.0f);
    }
    // Attached to the target on arrival, the icon moves along with it during the fade-in.
    if (auto* image = objectFly.Get(); image && to.Get()) {
        image->transform().SetPosition(to->position());
        image->transform().SetParent(to.Get(), true);
    }
    if (auto* group = toCG.Get()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    // The same clock runs on past the flight: with times of 0.5 and 0.1, the target's alpha at
    // 0.55 is 1 - 0.05 / 0.1 = 0.5.
    while (_currentTime <= flyTime + _fadeTime) {
        _currentTime += static_cast<float>(Engine::Time::deltaTime());
        if (auto* group = toCG.Get())
            group->SetAlpha(1.0f - Clamp01((_fadeTime + flyTime - _currentTime) / _fadeTime));
        co_await Engine::NextFrame{};
    }
    if (auto* group = toCG.Get())
        group->SetAlpha(1.0f);
    // Hidden only now, once the target is fully visible, so there is no gap between the two.
    if (auto* image = objectFly.Get())
        SetImageAlpha(image, 0.0f);
}

} // namespace UI::Map
