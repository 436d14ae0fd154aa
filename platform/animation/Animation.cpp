/*
 * Works out clip weights on demand from a snapshot of the weights at the fade's start, its start
 * time and its length, so nothing runs per frame. Play is a fade of length 0, and a new fade takes
 * its starting weights from GetWeight.
 */
#include "platform/animation/Animation.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Engine::Animation {

bool Animation::Play(std::string_view clipName) {
    return CrossFade(clipName, 0.0f);
}

bool Animation::CrossFade(std::string_view clipName, float fadeLength) {
    if (std::find(Clips.begin(), Clips.end(), clipName) == Clips.end())
        return false;
    // Gathered before the fade state below is overwritten, because GetWeight still reads the old
    // fade; an interrupted fade therefore goes on from its current weights without a jump.
    std::vector<FadeStart> from;
    if (fadeLength > 0.0f) {
        for (const std::string& clip : Clips) {
            if (const float weight = GetWeight(clip); weight > 0.0f)
                from.push_back({clip, weight});
        }
    }
    _fadeFrom = std::move(from);
    _playing = std::string(clipName);
    _fadeStartTime = Engine::Time::time();
    _fadeLength = std::max(fadeLength, 0.0f);
    return true;
}

void Animation::Stop() {
    _playing.clear();
    _fadeFrom.clear();
    _fadeLength = 0.0f;
}

float Animation::FadeProgress() const {
    if (_fadeLength <= 0.0f)
        return 1.0f;
    const double done = (Engine::Time::time() - _fadeStartTime) / _fadeLength;
    return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

float Animation::GetWeight(std::string_view clipName) const {
    const float progress = FadeProgress();
    float start = 0.0f;
    for (const FadeStart& faded : _fadeFrom) {
        if (faded.clip == clipName) {
            start = faded.weight;
            break;
        }
    }
    const float target = !_playing.empty() && _playing == clipName ? 1.0f : 0.0f;
    // A clip fading out from 0.8 reads 0.8 + (0 - 0.8) * 0.25 = 0.6 a quarter of the way through.
    return start + (target - start) * progress;
}

bool Animation::isFading() const {
    return FadeProgress() < 1.0f;
}

} // namespace Engine::Animation
