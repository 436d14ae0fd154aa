/*
 * Plays a clip that ends by itself or by holding the skip control. Awake hides the control, binds
 * its button and prepares the clip; both endings meet in SkipIntro, which locks the control and
 * calls OnVideoEnd.
 */
#include "metagame/offers/VideoView.h"

namespace Metagame::Offers {

void VideoView::Awake() {
    const Halvo::Core::SkipHoldRing ring = skipRing();
    ring.Fade(0.0f, 0.0);
    if (Engine::UI::Image* image = _fillIndicatorSkip.Get())
        image->SetFillAmount(0.0f);
    ring.BindButton([this] { OnSkipButtonDown(); }, [this] { OnSkipButtonUp(); });
    Engine::Video::VideoPlayer* player = _videoPlayer.Get();
    // Without a clip there is no end signal, so only the skip control or a direct SkipIntro call
    // ends the view.
    if (!player || !player->clip())
        return;
    player->Stop();
    player->Prepare();
    _clipEnd = player->loopPointReached().Connect([this](Engine::Video::VideoPlayer&) { SkipIntro(); });
}

void VideoView::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    _clipEnd.Reset();
    skipRing().PauseTweens();
}

void VideoView::PlayVideo() {
    if (Engine::Video::VideoPlayer* player = _videoPlayer.Get())
        player->Play();
}

Halvo::Core::SkipHoldRing VideoView::skipRing() {
    // Built on each call from the current references and speeds.
    return {_skipGroup.Get(), _skipButton.Get(), _fillIndicatorSkip.Get(), _fadeoutTime, _fillSpeed, _emptySpeed,
            _fadeTween, _fillTween};
}

void VideoView::OnSkipButtonDown() {
    if (!_skipLocked)
        skipRing().Press([this] { SkipIntro(); });
}

void VideoView::OnSkipButtonUp() {
    if (!_skipLocked)
        skipRing().Release();
}

// Also at each later end of a replayed clip: the page decides what a second watch is worth.
void VideoView::SkipIntro() {
    _skipLocked = true;
    skipRing().End();
    StopAllCoroutines();
    OnVideoEnd();
}

} // namespace Metagame::Offers
