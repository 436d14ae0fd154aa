#include "platform/animation/Animation.h"

#include <algorithm>

namespace Engine::Animation {

bool Animation::Play(std::string_view clipName) {
    if (std::find(Clips.begin(), Clips.end(), clipName) == Clips.end())
        return false;
    _playing = std::string(clipName);
    return true;
}

} // namespace Engine::Animation
