#pragma once

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Animation {

// The legacy clip player: plays one of its clips by name. Clips carry no curves in this engine, so playing one
// only makes it the clip in play.
class Animation : public Engine::Component {
public:
    // The clips' names.
    std::vector<std::string> Clips;

    // False, changing nothing, for a name that is not one of the clips.
    bool Play(std::string_view clipName);
    bool IsPlaying(std::string_view clipName) const { return !_playing.empty() && _playing == clipName; }
    // Empty when none was played.
    const std::string& playingClip() const { return _playing; }

    HALVO_FIELDS(Animation, HALVO_FIELD(Clips, "Clips"))

private:
    std::string _playing;
};

} // namespace Engine::Animation
