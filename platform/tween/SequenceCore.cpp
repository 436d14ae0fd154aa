/*
 * Plays a sorted list of nested tweens and callbacks from a single clock. Insert, InsertCallback
 * and Extend grow the list and the duration, and are refused once playback starts. RenderLoop
 * handles a change of loop, applies the sequence's own ease and passes the time to RenderElements,
 * which visits elements in play order. Each element remembers what it last rendered or fired, so
 * repeated frames do no repeated work. User code can run at any element, so a false result stops
 * the pass when the sequence was interrupted.
 */
#include "platform/tween/SequenceCore.h"

#include "platform/runtime/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Tween::Detail {

SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}

void SequenceCore::Insert(double position, const std::shared_ptr<TweenCore>& tween) {
    // These checks come before any change, so a refused tween stays with the manager as it was.
    if (!tween || tween->killed())
        throw std::logic_error("Sequence: the tween was killed; add a live tween");
    if (tween.get() == this || tween->nested())
        throw std::logic_error("Sequence: the tween already belongs to a sequence; add each tween once");
    if (tween->loops < 0)
        throw std::logic_error("Sequence: a nested tween cannot loop without end; loop the sequence instead");
    if (started())
        throw std::logic_error("Sequence: it already started; build a sequence before it first plays");
    auto self = shared_from_this();
    // Once removed, the tween is advanced only through RenderNested. The caller's shared pointer
    // keeps it alive until Place stores it.
    TweenManager::Remove(tween.get());
    tween->_parent = this;
    tween->_playing = true;
    tween->_backwards = false;
    tween->_complete = false;
    tween->_position = 0.0;
    // Position 2, delay 0.5 and a full duration of 3 give start 2.5 and a sequence at least 5.5 s
    // long. Negative positions count as 0.
    const double start = std::max(position, 0.0) + tween->delay;
    Place(Element{start, tween, {}, tween->FullDuration()});
}

void SequenceCore::InsertCallback(double position, std::function<void()> callback) {
    Place(Element{std::max(position, 0.0), nullptr, std::move(callback), 0.0});
}

void SequenceCore::Extend(double seconds) {
    if (started())
        throw std::logic_error("Sequence: it already started; build a sequence before it first plays");
    // Set before the duration grows, so a join after an interval starts together with the
    // interval.
    _lastStart = duration;
    duration += std::max(seconds, 0.0);
}

void SequenceCore::Place(Element element) {
    if (started())
        throw std::logic_error("Sequence: it already started; build a sequence before it first plays");
    _lastStart = element.start;
    duration = std::max(duration, element.start + element.full);
    // Finds the place after all elements with the same start, so equal starts keep the order they
    // were added in.
    auto at = std::upper_bound(_elements.begin(), _elements.end(), element.start,
                               [](double start, const Element& e) { return start < e.start; });
    _elements.insert(at, std::move(element));
}

bool SequenceCore::TargetLost() const {
    if (TweenCore::TargetLost())
        return true;
    return std::any_of(_elements.begin(), _elements.end(),
                       [](const Element& e) { return e.tween && e.tween->TargetLost(); });
}

bool SequenceCore::RenderLoop(long long loop, double local, bool forward) {
    if (loop != _renderedLoop) {
        if (forward && loop > _renderedLoop) {
            // Into a new loop: the last one plays out (its callbacks and completions), then all starts over.
            if (!RenderElements(duration, true))
                return false;
            RewindElements();
        }
        _renderedLoop = loop;
    }
    // The ease bends the whole timeline: with OutQuad, 1 s of a 2 s sequence is rendered as 1.5 s.
    if (duration > 0.0 && (curve || ease != Ease::Linear))
        local = Eased(local / duration) * duration;
    return RenderElements(local, forward);
}

bool SequenceCore::RenderElements(double local, bool forward) {
    const auto generation = this->generation();
    auto self = shared_from_this(); // a callback may kill the sequence
    if (forward) {
        for (auto& element : _elements)
            if (!RenderElement(element, local, forward) || Interrupted(generation))
                return false;
    } else {
        // Undoing later elements first lets the earliest tween on a shared property write last,
        // leaving its value in place.
        for (auto it = _elements.rbegin(); it != _elements.rend(); ++it)
            if (!RenderElement(*it, local, forward) || Interrupted(generation))
                return false;
    }
    return true;
}

bool SequenceCore::RenderElement(Element& element, double local, bool forward) {
    if (!element.tween) {
        if (forward && !element.fired && local >= element.start) {
            // Set before the call, so a callback that throws is logged once and not tried again on
            // the next frame.
            element.fired = true;
            try {
                element.callback();
            } catch (...) {
                Runtime::Log::Exception(std::current_exception());
            }
        } else if (!forward && local < element.start) {
            // Moving back past the start arms the callback for the next forward pass.
            element.fired = false;
        }
        return true;
    }
    if (element.rendered < 0.0 && local < element.start)
        return true; // not reached yet: its start value is read when it is
    // With start 2 and full 3, local 4 gives 1.99 or less only before it; here it gives exactly 2,
    // and local 9 gives 3.
    const double time = std::clamp(local - element.start, 0.0, element.full);
    // A finished tween clamps to the same time every frame and is left alone, so it does not
    // overwrite a later tween on the same property.
    if (time == element.rendered)
        return true;
    element.rendered = time;
    element.tween->RenderNested(time, forward);
    return true;
}

void SequenceCore::RewindElements() {
    for (auto it = _elements.rbegin(); it != _elements.rend(); ++it) {
        it->fired = false;
        // Tweens not yet reached have captured nothing to restore. The others get 0, not -1, and
        // so stay still in the new loop until their start passes.
        if (it->tween && it->rendered >= 0.0) {
            it->rendered = 0.0;
            it->tween->RenderNested(0.0, false);
        }
    }
}

void SequenceCore::OnRewound() {
    _renderedLoop = 0;
    for (auto& element : _elements)
        element.fired = false;
}

void SequenceCore::OnKilled() {
    for (auto& element : _elements) {
        // Skipping tweens that are already dead keeps their on-kill from running a second time.
        if (!element.tween || element.tween->killed())
            continue;
        element.tween->Forget();
        element.tween->FireKill();
    }
}

} // namespace Engine::Tween::Detail
