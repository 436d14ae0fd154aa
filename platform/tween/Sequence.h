#pragma once

#include "platform/tween/Handle.h"

#include <functional>

namespace Engine::Tween {

// Handle to a timeline of tweens that plays, loops and is controlled as one tween. Build it in the frame it
// is made (adding throws once it started). An added tween leaves the manager: its own delay becomes part of
// its place in the sequence, and it plays only as part of the sequence. Sequences default to Linear.
// A nested tween whose target is destroyed kills the whole sequence; killing the sequence runs the nested
// tweens' on-kill too. Yoyo loops and backwards play of a looping sequence are not supported.
class Sequence : public Handle {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(const Handle& tween);
    // At the start of the element added last.
    Sequence& Join(const Handle& tween);
    Sequence& Insert(double position, const Handle& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<Detail::TweenCore> core)
        : Handle(std::move(core)) {}
    Detail::SequenceCore& Core() const;
    static std::shared_ptr<Detail::TweenCore> Nested(const Handle& tween);
};

} // namespace Engine::Tween
