#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Signal.h"
#include "platform/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine::Tween {

enum class LoopType {
    Restart, // every loop plays from the start value
    Yoyo,    // odd loops play back from the end value
};

namespace Detail {

class SequenceCore;

// One tween's timeline: delay, duration, loops and direction, play state and callbacks. Subclasses render a
// point of one loop (a value, a shake, the children of a sequence). Owned by TweenManager while it plays on
// its own, by its sequence once nested; handles hold it weakly.
//
// Callbacks may complete, kill, restart or create tweens, this one included: every step that follows a
// callback first checks, through the generation counter, that nothing reset or killed the tween meanwhile.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;

    // Frame step of `dt` seconds of this tween's clock (scaled or unscaled).
    void Advance(double dt);

    void Complete();
    void Kill(bool complete);
    void Pause();
    void Play();
    void PlayForward();
    void PlayBackwards();
    void Rewind(bool includeDelay);
    void Restart(bool includeDelay);
    void Goto(double position, bool andPlay);
    // Dropped without any callback (the world it belonged to was reset).
    void Forget();

    bool killed() const { return _killed; }
    bool IsPlaying() const;
    bool complete() const { return _complete; }
    bool nested() const { return _parent != nullptr; }
    // Delay excluded; infinite when it loops without end.
    double FullDuration() const;

    std::string id;
    double duration = 0.0;
    double delay = 0.0;
    Ease ease = kDefaultEase;
    EaseCurve curve;
    bool unscaled = false;
    bool fixedStep = false; // advanced in the physics step by the fixed step time instead of each frame
    bool autoKill = true;
    int loops = 1; // -1: without end
    LoopType loopType = LoopType::Restart;
    bool snapping = false; // values rounded to whole units
    std::function<void()> onComplete;
    std::function<void()> onKill;
    Engine::Signal<> completed;
    Engine::Signal<> killedSignal;

    // Ties the tween to an engine object: once it is destroyed the tween is killed before touching it again.
    void SetTarget(const Engine::Object& target);
    // Also checks nested tweens for a sequence.
    virtual bool TargetLost() const;

protected:
    // Start values are read when the delay has passed (or on Complete), not when the tween is made.
    virtual void Capture() {}
    // Renders `local` seconds into loop `loop`; false when a callback interrupted the tween.
    virtual bool RenderLoop(long long loop, double local, bool forward) = 0;
    virtual void OnRewound() {}
    virtual void OnKilled() {}

    // The ease applied to progress 0..1 of one loop.
    double Eased(double progress) const;
    bool Interrupted(std::uint64_t generation) const { return _killed || _generation != generation; }
    std::uint64_t generation() const { return _generation; }
    bool started() const { return _started; }

    void FireComplete();
    void FireKill();

private:
    friend class SequenceCore;

    void StartNow();
    bool RenderAt(double position, bool forward);
    void Finish(std::uint64_t generation);
    void KillNow();
    // Sequence step: position (delay excluded) inside the parent's timeline.
    void RenderNested(double position, bool forward);

    Engine::ObjectRef<Engine::Object> _target;
    bool _hasTarget = false;
    TweenCore* _parent = nullptr; // the sequence it is nested in

    double _delayElapsed = 0.0;
    double _position = 0.0;
    bool _playing = true;
    bool _backwards = false;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    std::uint64_t _generation = 0;
};

} // namespace Detail
} // namespace Engine::Tween
