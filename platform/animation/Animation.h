#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Animation {

// The legacy clip player: plays or cross-fades one of its clips by name. Clips carry no curves in this engine, so
// playing is bookkeeping: which clip is in play and, during a cross-fade, each clip's weight, read on scaled
// engine time (Engine::Time::time()) when asked. A fade needs no per-frame work and stops with the time scale.
class Animation : public Engine::Component {
public:
    // The clips' names.
    std::vector<std::string> Clips;

    // Plays the clip at full weight at once and stops every other clip. False, changing nothing, for a name that
    // is not one of the clips.
    bool Play(std::string_view clipName);
    // Fades the clip in, from the weight it has now to 1, and every other clip out to 0, linearly over
    // `fadeLength` seconds (0 or less: at once, as Play). A clip that reaches 0 stops. False, changing nothing,
    // for a name that is not one of the clips.
    bool CrossFade(std::string_view clipName, float fadeLength = 0.3f);
    // Stops every clip: none plays, every weight is 0.
    void Stop();

    // True for the clip last played or faded to and for a clip still fading out.
    bool IsPlaying(std::string_view clipName) const { return GetWeight(clipName) > 0.0f; }
    // The clip last played or faded to; empty when none was, or after Stop.
    const std::string& playingClip() const { return _playing; }
    // In 0 … 1; 0 for a stopped or unknown clip.
    float GetWeight(std::string_view clipName) const;
    // A cross-fade has not reached its end yet.
    bool isFading() const;

    HALVO_FIELDS(Animation, HALVO_FIELD(Clips, "Clips"))

private:
    // A clip's weight when the current fade began.
    struct FadeStart {
        std::string clip;
        float weight = 0.0f;
    };

    // Share of the current fade done, 1 when there is none.
    float FadeProgress() const;

    std::string _playing;
    std::vector<FadeStart> _fadeFrom;
    double _fadeStartTime = 0.0;
    float _fadeLength = 0.0f;
};

} // namespace Engine::Animation
