#pragma once

#include <string_view>

namespace Engine {

// What an animator reports about the state a layer plays: a value copy, comparable field for field.
// All zero when there is no such state (no controller, or no next state outside a transition).
struct AnimatorStateInfo {
    // Animator::StringToHash of "<layer name>.<state name>", of the state name, and of the tag.
    int fullPathHash = 0;
    int shortNameHash = 0;
    int tagHash = 0;
    // Playback position in passes of the clip: 0 at the start, 1 at the end of the first pass; it goes on
    // growing past 1 (the whole part counts the loops of a looping state).
    double normalizedTime = 0.0;
    // Seconds of one pass of the clip at speed 1.
    double length = 0.0;
    // The state's speed times its speed parameter, if it has one.
    double speed = 0.0;
    bool loop = false;

    // True when the name hashes to the full path or to the short name.
    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;

    friend bool operator==(const AnimatorStateInfo&, const AnimatorStateInfo&) = default;
};

} // namespace Engine
