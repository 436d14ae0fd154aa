#include "metagame/offers/VideoView.h"

#include "platform/engine/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"

namespace Metagame::Offers {

void VideoView::Awake() {
    FadeSkip(0.0f, 0.0);
    if (Engine::UI::Image* image = _fillIndicatorSkip.Get())
        image->SetFillAmount(0.0f);
    BindSkipButton();
    Engine::Video::VideoPlayer* player = _videoPlayer.Get();
    if (!player || !player->clip())
        return;
    player->Stop();
    player->Prepare();
    _clipEnd = player->loopPointReached().Connect([this](Engine::Video::VideoPlayer&) { SkipIntro(); });
}

void VideoView::OnDestroy() {
    _clipEnd.Reset();
    PauseTweens();
}

// The button's press and release, through an event trigger on its object.
void VideoView::BindSkipButton() {
    if (!_skipButton)
        return;
    Engine::SceneObject& object = _skipButton->sceneObject();
    auto* trigger = object.GetComponent<Engine::UI::EventTrigger>();
    if (!trigger)
        trigger = object.AddComponent<Engine::UI::EventTrigger>();
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerDown)
        .callback.AddListener([this](Engine::UI::BaseEventData&) { OnSkipButtonDown(); });
    trigger->AddEntry(Engine::UI::EventTriggerType::PointerUp).callback.AddListener([this](Engine::UI::BaseEventData&) {
        OnSkipButtonUp();
    });
}

void VideoView::PlayVideo() {
    if (Engine::Video::VideoPlayer* player = _videoPlayer.Get())
        player->Play();
}

float VideoView::skipAlpha() const {
    return _skipGroup ? _skipGroup->alpha() : 0.0f;
}

float VideoView::fill() const {
    return _fillIndicatorSkip ? _fillIndicatorSkip->fillAmount() : 0.0f;
}

void VideoView::PauseTweens() {
    _fadeTween.Pause();
    _fillTween.Pause();
}

void VideoView::FadeSkip(float alpha, double duration) {
    if (!_skipGroup)
        return;
    if (duration <= 0.0) {
        _fadeTween.Kill();
        _skipGroup->SetAlpha(alpha);
        return;
    }
    _fadeTween = Engine::Tween::Fade(*_skipGroup, alpha, duration).SetUpdate(true);
}

void VideoView::OnSkipButtonDown() {
    if (_skipLocked)
        return;
    PauseTweens();
    FadeSkip(1.0f, _fadeoutTime * (1.0f - skipAlpha()));
    Engine::UI::Image* image = _fillIndicatorSkip.Get();
    if (!image)
        return;
    _fillTween = Engine::Tween::To<float>([image] { return image->fillAmount(); },
                                          [image](float value) { image->SetFillAmount(value); }, 1.0f,
                                          (1.0f - fill()) / _fillSpeed)
                     .SetEase(Engine::Tween::Ease::Linear)
                     .SetTarget(*image)
                     .SetUpdate(true)
                     .OnComplete([this] { SkipIntro(); });
}

void VideoView::OnSkipButtonUp() {
    if (_skipLocked)
        return;
    PauseTweens();
    Engine::UI::Image* image = _fillIndicatorSkip.Get();
    if (!image)
        return;
    _fillTween =
        Engine::Tween::To<float>([image] { return image->fillAmount(); },
                                 [image](float value) { image->SetFillAmount(value); }, 0.0f, fill() / _emptySpeed)
            .SetEase(Engine::Tween::Ease::Linear)
            .SetTarget(*image)
            .SetUpdate(true)
            .OnComplete([this] { FadeSkip(0.0f, _fadeoutTime * skipAlpha()); });
}

// Also at each later end of a replayed clip: the page decides what a second watch is worth.
void VideoView::SkipIntro() {
    _skipLocked = true;
    PauseTweens();
    FadeSkip(0.0f, _fadeoutTime * skipAlpha());
    if (Engine::UI::Button* button = _skipButton.Get())
        button->SetInteractable(false);
    StopAllCoroutines();
    OnVideoEnd();
}

} // namespace Metagame::Offers
