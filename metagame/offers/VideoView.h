#pragma once

#include "core/adapters/SkipHoldRing.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace Metagame::Offers {

// A video with a skip control that must be held until its ring fills: holding fills it at `_fillSpeed` a second,
// letting go empties it at `_emptySpeed` a second and then fades the control out. A full ring and the clip's end
// both end the video; after that the skip button stays locked. Tweens run on real time.
class VideoView : public Engine::Component {
public:
    void PlayVideo();
    void SkipIntro();
    void OnSkipButtonDown();
    void OnSkipButtonUp();

    HALVO_FIELDS(VideoView, HALVO_FIELD(_videoPlayer, "_videoPlayer"), HALVO_FIELD(_skipGroup, "_skipGroup"),
                 HALVO_FIELD(_skipButton, "_skipButton"), HALVO_FIELD(_fillIndicatorSkip, "_fillIndicatorSkip"),
                 HALVO_FIELD(_fadeoutTime, "_fadeoutTime"), HALVO_FIELD(_fillSpeed, "_fillSpeed"),
                 HALVO_FIELD(_emptySpeed, "_emptySpeed"))

protected:
    virtual void OnVideoEnd() = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    Halvo::Core::SkipHoldRing skipRing();

    Engine::ObjectRef<Engine::Video::VideoPlayer> _videoPlayer;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _skipGroup;
    Engine::ObjectRef<Engine::UI::Button> _skipButton;
    Engine::ObjectRef<Engine::UI::Image> _fillIndicatorSkip;
    float _fadeoutTime = 0.3f;
    float _fillSpeed = 0.2f;
    float _emptySpeed = 0.5f;
    Engine::Tween::Handle _fadeTween;
    Engine::Tween::Handle _fillTween;
    Engine::Subscription _clipEnd;
    // Set by the first end: the skip control no longer answers.
    bool _skipLocked = false;
};

} // namespace Metagame::Offers
