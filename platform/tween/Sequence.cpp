/*
 * Builds a timeline by translating each call into a start position on the sequence core. Core()
 * and Nested() turn dead handles into exceptions, unlike the silent setters of Handle, since a
 * lost element would leave a wrong timeline.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenManager.h"

#include <stdexcept>

namespace Engine::Tween {

Sequence Sequence::Create() {
    auto core = std::make_shared<Detail::SequenceCore>();
    // Taken before the move below, which leaves `core` empty.
    std::weak_ptr<Detail::TweenCore> weak = core;
    TweenManager::Add(std::move(core));
    return Sequence(std::move(weak));
}

Detail::SequenceCore& Sequence::Core() const {
    auto core = Live();
    if (!core)
        throw std::logic_error("Sequence: it was killed; build a new sequence");
    return static_cast<Detail::SequenceCore&>(*core);
}

std::shared_ptr<Detail::TweenCore> Sequence::Nested(const Handle& tween) {
    auto core = LiveOf(tween);
    if (!core)
        throw std::logic_error("Sequence: the tween was killed; add a live tween");
    return core;
}

Sequence& Sequence::Append(const Handle& tween) {
    auto& core = Core();
    // The current duration is the end of the longest element, not of the last one added.
    core.Insert(core.duration, Nested(tween));
    return *this;
}

Sequence& Sequence::Join(const Handle& tween) {
    auto& core = Core();
    // The last start includes that element's delay: after appending a tween with delay 1 at 3 s, a
    // joined one goes to 4 s.
    core.Insert(core.lastStart(), Nested(tween));
    return *this;
}

Sequence& Sequence::Insert(double position, const Handle& tween) {
    Core().Insert(position, Nested(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    Core().Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& core = Core();
    core.InsertCallback(core.duration, std::move(callback));
    return *this;
}

} // namespace Engine::Tween
