/*
 * Turns the current action of a trap into bar motion. SetController stores the trap's info and
 * resets the bars; after that LateUpdate places the view and polls the action type. A change of
 * type goes to OnActionChanged, which starts tweens that then run by themselves for the length of
 * the phase. The three tween handles are shared by the phases, so the hit and charge phases finish
 * the old tweens before starting their own.
 */
#include "game/presentation/RechargeableInfoView.h"

#include "game/presentation/ScreenPlacement.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

#include <algorithm>

namespace UI {

using Game::Traps::RechareableActionType;

namespace {

// Slides from the slider's current value, so callers set the starting value first. A missing
// slider gives an empty handle.
Engine::Tween::Handle RunSlider(Engine::UI::Slider* slider, float end, double duration) {
    if (!slider)
        return {};
    return Engine::Tween::To<float>([slider] { return slider->value(); },
                                    [slider](float value) { slider->SetValue(value); }, end, duration)
        .SetTarget(*slider);
}

// Fades in at once and, with `outAt`, out again from that time.
Engine::Tween::Handle FadeInOut(Engine::UI::CanvasGroup* group, double fadeTime, double outAt) {
    if (!group)
        return {};
    auto sequence = Engine::Tween::Sequence::Create();
    sequence.Insert(0.0, Engine::Tween::Fade(*group, 1.0f, fadeTime));
    // Callers pass the phase length less the fade time: a 1 second phase with a 0.2 fade starts
    // fading out at 0.8 and ends with the phase. A phase shorter than the fade would give a
    // negative time, hence the clamp to 0.
    sequence.Insert(std::max(outAt, 0.0), Engine::Tween::Fade(*group, 0.0f, fadeTime));
    return sequence;
}

} // namespace

void RechargeableInfoView::SetValue(Engine::UI::Slider* slider, float value) {
    if (slider)
        slider->SetValue(value);
}

void RechargeableInfoView::SetAlpha(Engine::UI::CanvasGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

void RechargeableInfoView::SetController(Game::Traps::IRechargeableInfo* info) {
    if (!info)
        return;
    // Kept as a plain pointer and read every frame, so the info has to outlive its use here.
    _info = info;
    if (auto* hit = _sliderHit.Get())
        _canvasGroupHit = hit->GetComponent<Engine::UI::CanvasGroup>();
    if (auto* charge = _sliderCharge.Get())
        _canvasGroupCharge = charge->GetComponent<Engine::UI::CanvasGroup>();
    // Starting picture: the hit bar visible but empty, the charge bar empty and transparent.
    SetAlpha(_canvasGroupHit.Get(), 1.0f);
    SetValue(_sliderHit.Get(), 0.0f);
    SetValue(_sliderCharge.Get(), 0.0f);
    SetAlpha(_canvasGroupCharge.Get(), 0.0f);
}

void RechargeableInfoView::CompleteTweens() {
    _valueAnim.Complete();
    _fadeCharge.Complete();
    _fadeHit.Complete();
}

void RechargeableInfoView::LateUpdate() {
    if (!_info)
        return;
    ScreenPlacement::Place(transform(), _camera.Get(), _info->GetPosition());
    transform().SetRotation(_info->GetRotation());
    const RechareableActionType type = _info->GetRechareableActionType();
    // Tweens start on the frame the type changes; starting them every frame would hold the bars at
    // their first value.
    if (type == _lastActionType)
        return;
    _lastActionType = type;
    OnActionChanged(type);
}

void RechargeableInfoView::OnActionChanged(RechareableActionType type) {
    Engine::UI::Slider* hit = _sliderHit.Get();
    Engine::UI::Slider* charge = _sliderCharge.Get();
    switch (type) {
    case RechareableActionType::Unknown:
        SetValue(hit, 1.0f);
        SetAlpha(_canvasGroupHit.Get(), 1.0f);
        break;
    case RechareableActionType::Hit: {
        const float duration = _info->GetActionDuration(RechareableActionType::Hit);
        // Must come before the values are set: completing a tween writes its end value, which
        // would overwrite the new start.
        CompleteTweens();
        SetValue(hit, 1.0f);
        _valueAnim = RunSlider(hit, 0.0f, duration);
        _fadeHit = FadeInOut(_canvasGroupHit.Get(), _fadeTime, duration - _fadeTime);
        break;
    }
    case RechareableActionType::Charge: {
        const float duration = _info->GetActionDuration(RechareableActionType::Charge);
        CompleteTweens();
        SetValue(charge, 0.0f);
        // Refills the hit bar while its group is faded out after a strike, so the jump to full is
        // not seen.
        SetValue(hit, 1.0f);
        _valueAnim = RunSlider(charge, 1.0f, duration);
        _fadeCharge = FadeInOut(_canvasGroupCharge.Get(), _fadeTime, duration - _fadeTime);
        // Brings the full hit bar back as the charge bar leaves: for a 2 second charge and a 0.2
        // fade, both fades start at 1.8.
        if (auto* group = _canvasGroupHit.Get())
            _fadeHit = Engine::Tween::Fade(*group, 1.0f, _fadeTime).SetDelay(std::max(duration - _fadeTime, 0.0f));
        break;
    }
    // These leave the bars and running tweens alone, yet still count as the last type, so a later
    // Hit or Charge is seen as a change.
    case RechareableActionType::Wait:
    case RechareableActionType::ForwardCharge:
    case RechareableActionType::BackCharge:
        break;
    }
}

} // namespace UI
