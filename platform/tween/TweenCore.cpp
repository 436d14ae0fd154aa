/*
 * Turns frame steps into positions on a tween's timeline, and positions into a loop index and a
 * time within that loop for the subclass's RenderLoop. Advance and Goto share one route: StartNow
 * on first use, RenderAt, then Finish at the end. A nested tween ignores both, and RenderNested
 * sets its position instead. Rewind, Forget and KillNow raise _generation, so a step that saved
 * the counter earlier stops as soon as a callback has reset or killed the tween.
 */
#include "platform/tween/TweenCore.h"

#include "platform/runtime/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Tween::Detail {

namespace {
// Sums of frame steps such as ten 0.1 s frames fall short of 1 s by an ulp; that must still reach the end.
constexpr double kTimeEpsilon = 1e-9;
} // namespace

void TweenCore::Advance(double dt) {
    if (_killed || !_playing || _parent)
        return;
    if (TargetLost()) {
        KillNow();
        return;
    }
    const auto generation = _generation;
    // Playing backwards ignores the delay and stops paused at 0, raising no completion.
    if (_backwards) {
        _position = std::max(_position - dt, 0.0);
        if (_position <= kTimeEpsilon)
            _position = 0.0;
        if (!RenderAt(_position, false) || Interrupted(generation))
            return;
        if (_position == 0.0)
            _playing = false;
        return;
    }
    // Time left over from the delay goes into the same step: with a delay of 0.5, 0.4 elapsed and
    // dt 0.3, the tween starts with 0.2 already played.
    if (_delayElapsed < delay) {
        const double left = delay - _delayElapsed;
        if (dt < left - kTimeEpsilon) {
            _delayElapsed += dt;
            return;
        }
        _delayElapsed = delay;
        dt = std::max(dt - left, 0.0);
    }
    if (!_started) {
        StartNow();
        if (Interrupted(generation))
            return;
    }
    // Endless loops make this infinite, so the position is never capped and Finish is never
    // reached.
    const double full = FullDuration();
    _position = std::min(_position + dt, full);
    if (full - _position <= kTimeEpsilon)
        _position = full;
    if (!RenderAt(_position, true) || Interrupted(generation))
        return;
    if (_position >= full)
        Finish(generation);
}

// Endless loops have no end to jump to, so the call does nothing for them.
void TweenCore::Complete() {
    if (_killed || _parent || _complete || loops < 0)
        return;
    Goto(FullDuration(), false);
}

void TweenCore::Kill(bool complete) {
    if (_killed || _parent)
        return;
    if (complete) {
        Complete();
        // Finishing may already have killed the tween through autoKill or a callback; returning
        // here keeps the kill callbacks from firing twice.
        if (_killed)
            return;
    }
    KillNow();
}

void TweenCore::Pause() {
    if (!_killed && !_parent)
        _playing = false;
}

void TweenCore::Play() {
    // A finished tween stays put until Rewind, Restart, Goto or PlayBackwards clears _complete.
    if (_killed || _parent || (_complete && !_backwards))
        return;
    _playing = true;
}

void TweenCore::PlayForward() {
    if (_killed || _parent)
        return;
    _backwards = false;
    Play();
}

void TweenCore::PlayBackwards() {
    if (_killed || _parent)
        return;
    _backwards = true;
    _complete = false;
    // At position 0 there is nothing to play back, so the tween is left paused.
    _playing = _position > 0.0;
}

void TweenCore::Rewind(bool includeDelay) {
    if (_killed || _parent)
        return;
    ++_generation;
    _playing = false;
    _backwards = false;
    _complete = false;
    _delayElapsed = includeDelay ? 0.0 : delay;
    _position = 0.0;
    // Before the start no values have been captured, so there is nothing to put back. _started
    // stays set: a replay reuses the start values captured the first time.
    if (_started)
        RenderAt(0.0, false);
    OnRewound();
}

void TweenCore::Restart(bool includeDelay) {
    if (_killed || _parent)
        return;
    Rewind(includeDelay);
    // Rendering the start value runs outside code that may kill the tween.
    if (!_killed)
        _playing = true;
}

void TweenCore::Goto(double position, bool andPlay) {
    if (_killed || _parent)
        return;
    if (TargetLost()) {
        KillNow();
        return;
    }
    const auto generation = _generation;
    if (!_started) {
        StartNow();
        if (Interrupted(generation))
            return;
    }
    const double full = FullDuration();
    // A jump counts the delay as passed, so playing on from here does not wait for it.
    _delayElapsed = delay;
    _backwards = false;
    _complete = false;
    _position = std::clamp(position, 0.0, full);
    if (!RenderAt(_position, true) || Interrupted(generation))
        return;
    if (_position >= full) {
        Finish(generation);
        return;
    }
    _playing = andPlay;
}

void TweenCore::Forget() {
    _killed = true;
    _playing = false;
    ++_generation;
}

bool TweenCore::IsPlaying() const {
    if (_killed)
        return false;
    return _parent ? _parent->IsPlaying() : _playing;
}

// Three loops of 0.5 s give 1.5, and a loop count of 0 counts as one. The zero-length test comes
// first, so even an endless tween of no duration has an end.
double TweenCore::FullDuration() const {
    if (duration <= 0.0)
        return 0.0;
    if (loops < 0)
        return std::numeric_limits<double>::infinity();
    return duration * std::max(loops, 1);
}

void TweenCore::SetTarget(const Engine::Object& target) {
    _target = Engine::ObjectRef<Engine::Object>(const_cast<Engine::Object*>(&target));
    _hasTarget = true;
}

bool TweenCore::TargetLost() const {
    // The flag tells a tween that never had a target from one whose target was destroyed; both
    // have a null reference.
    return _hasTarget && _target == nullptr;
}

double TweenCore::Eased(double progress) const {
    // Both ends are pinned, so a custom curve cannot make a loop miss its exact start or end
    // value.
    if (curve) {
        if (progress <= 0.0)
            return 0.0;
        if (progress >= 1.0)
            return 1.0;
        return curve(static_cast<float>(progress));
    }
    return Evaluate(ease, progress);
}

void TweenCore::FireComplete() {
    // Works on a copy, so the callback may replace or clear onComplete while it runs. An exception
    // is logged and the signal is still emitted.
    if (auto callback = onComplete) {
        try {
            callback();
        } catch (...) {
            Runtime::Log::Exception(std::current_exception());
        }
    }
    completed.Emit();
}

void TweenCore::FireKill() {
    if (auto callback = onKill) {
        try {
            callback();
        } catch (...) {
            Runtime::Log::Exception(std::current_exception());
        }
    }
    killedSignal.Emit();
}

void TweenCore::StartNow() {
    _started = true;
    Capture();
}

// With a duration of 2 and three Yoyo loops, position 2.5 is loop 1 at 0.5, mirrored to 1.5. The
// end, 6, is taken as loop 2 at 2, because plain division would give a fourth loop at 0.
bool TweenCore::RenderAt(double position, bool forward) {
    const double full = FullDuration();
    if (duration <= 0.0)
        return RenderLoop(0, 0.0, forward);
    long long loop = 0;
    double local = 0.0;
    if (position >= full) {
        loop = std::max(loops, 1) - 1;
        local = duration;
    } else {
        loop = static_cast<long long>(std::floor(position / duration));
        local = std::clamp(position - static_cast<double>(loop) * duration, 0.0, duration);
    }
    if (loopType == LoopType::Yoyo && loop % 2 == 1)
        local = duration - local;
    return RenderLoop(loop, local, forward);
}

void TweenCore::Finish(std::uint64_t generation) {
    _complete = true;
    _playing = false;
    FireComplete();
    // A callback that restarted the tween has raised the counter, so autoKill must not end the new
    // run.
    if (Interrupted(generation))
        return;
    if (autoKill)
        KillNow();
}

// The state is set before any callback runs, so a Kill from inside one returns at once.
void TweenCore::KillNow() {
    _killed = true;
    _playing = false;
    ++_generation;
    auto self = shared_from_this(); // the manager may hold the last owner
    TweenManager::Remove(this);
    FireKill();
    OnKilled();
}

void TweenCore::RenderNested(double position, bool forward) {
    if (!_started)
        StartNow();
    _position = position;
    RenderAt(position, forward);
    const bool atEnd = position >= FullDuration();
    // Completion fires once on reaching the end; a later position before the end clears the flag,
    // so another forward pass can fire it again.
    if (forward && atEnd && !_complete) {
        _complete = true;
        FireComplete();
    } else if (!atEnd) {
        _complete = false;
    }
}

} // namespace Engine::Tween::Detail
