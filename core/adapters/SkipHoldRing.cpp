/*
 * Drives a ring that fills while a button is held and drains on release, with a group that fades
 * in and out around it. Press, Release and End first pause the running tweens, then start new ones
 * from the values currently shown. Durations shrink with the distance left, so reversing midway
 * keeps the same pace.
 */
#include "core/adapters/SkipHoldRing.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

#include <utility>

namespace Halvo::Core {
namespace {

// Linear easing gives the constant rate that the callers' distance-over-speed durations assume.
Engine::Tween::Handle FillTo(Engine::UI::Image& image, float target, double duration) {
    Engine::UI::Image* ring = &image;
    return Engine::Tween::To<float>([ring] { return ring->fillAmount(); },
                                    [ring](float value) { ring->SetFillAmount(value); }, target, duration)
        .SetEase(Engine::Tween::Ease::Linear)
        .SetTarget(image)
        .SetUpdate(true);
}

} // namespace

void SkipHoldRing::BindButton(std::function<void()> down, std::function<void()> up) const {
    if (!button)
        return;
    Engine::SceneObject& object = button->sceneObject();
    auto* trigger = object.GetComponent<Engine::UI::EventTrigger>();
    if (!trigger)
        trigger = object.AddComponent<Engine::UI::EventTrigger>();
    // Entries are added on each call, so binding twice runs both sets of callbacks.
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
        .callback.AddListener([down = std::move(down)](Engine::UI::BaseEventData&) { down(); });
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerUp)
        .callback.AddListener([up = std::move(up)](Engine::UI::BaseEventData&) { up(); });
}

void SkipHoldRing::Press(std::function<void()> full) const {
    PauseTweens();
    // With a fadeoutTime of 0.5 and alpha at 0.6, the fade-in takes 0.2.
    Fade(1.0f, fadeoutTime * (1.0f - alpha()));
    if (!ring)
        return;
    // From a fill of 0.25 at a fillSpeed of 0.5 this takes 1.5. Without a ring, full is not
    // called.
    fillTween = FillTo(*ring, 1.0f, (1.0f - fill()) / fillSpeed).OnComplete(std::move(full));
}

void SkipHoldRing::Release() const {
    PauseTweens();
    if (!ring)
        return;
    // The fade-out is set up now: this value goes when the tween ends.
    SkipHoldRing self = *this;
    // The fade's length comes from the alpha at the end of the drain; a Press before then pauses
    // this tween, so no fade-out follows.
    fillTween = FillTo(*ring, 0.0f, fill() / emptySpeed).OnComplete([self] {
        self.Fade(0.0f, self.fadeoutTime * self.alpha());
    });
}

void SkipHoldRing::End() const {
    PauseTweens();
    Fade(0.0f, fadeoutTime * alpha());
    if (button)
        button->SetInteractable(false);
}

void SkipHoldRing::PauseTweens() const {
    fadeTween.Pause();
    fillTween.Pause();
}

void SkipHoldRing::Fade(float target, double duration) const {
    if (!group)
        return;
    // Reached when the group is already at its target, for example Press at alpha 1.
    if (duration <= 0.0) {
        fadeTween.Kill();
        group->SetAlpha(target);
        return;
    }
    fadeTween = Engine::Tween::Fade(*group, target, duration).SetUpdate(true);
}

float SkipHoldRing::alpha() const {
    return group ? group->alpha() : 0.0f;
}

float SkipHoldRing::fill() const {
    return ring ? ring->fillAmount() : 0.0f;
}

} // namespace Halvo::Core
