#pragma once

#include "platform/engine/Signal.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::Tween {

// Weak handle to a tween or sequence. Every operation on a handle whose tween was killed (or that never had
// one) does nothing; queries answer as for a dead tween. Setters return the handle for chaining:
//     Engine::Tween::Scale(transform, 2.0f, 0.5).SetEase(Engine::Tween::Ease::Linear).SetDelay(1).OnComplete(done);
// A tween nested in a sequence plays as part of it: its own Play/Pause/Kill/... do nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Detail::TweenCore> core)
        : _core(std::move(core)) {}

    // Not killed (a completed tween is killed unless SetAutoKill(false)).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Empty when none was set.
    const std::string& id() const;
    double delay() const;
    // One loop, or all loops (infinite when it loops without end); the delay is not included.
    double duration(bool includeLoops = true) const;

    Handle& SetId(std::string id);
    Handle& SetDelay(double seconds);
    Handle& SetEase(Ease ease);
    Handle& SetEase(EaseCurve curve);
    // True: driven by unscaled time, so it plays while the time scale is 0.
    Handle& SetUpdate(bool unscaled);
    // True: advanced in each physics step by the fixed step time (bodies moved by a tween), not each frame.
    Handle& SetFixedUpdate(bool fixedStep);
    // loops -1 repeats without end.
    Handle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // False keeps a completed tween alive, to rewind or restart it.
    Handle& SetAutoKill(bool autoKill);
    Handle& SetSnapping(bool snapping);
    // Killed once the object is destroyed; shortcuts set their target themselves.
    Handle& SetTarget(const Engine::Object& target);
    // One callback each, replacing the last one set. On-complete runs at every completion; on-kill once.
    Handle& OnComplete(std::function<void()> callback);
    Handle& OnKill(std::function<void()> callback);
    // Further listeners that can be removed again (awaiters and promises).
    [[nodiscard]] Engine::Subscription SubscribeComplete(std::function<void()> listener);
    [[nodiscard]] Engine::Subscription SubscribeKill(std::function<void()> listener);

    // Jumps to the end (nothing for endless loops) and runs on-complete.
    void Complete();
    // On-kill runs; with complete, the tween first completes.
    void Kill(bool complete = false);
    void Pause();
    // Resumes where it stands; a completed tween stays complete.
    void Play();
    void PlayForward();
    // Plays towards the start and pauses there, with no callback.
    void PlayBackwards();
    // Back to the start values, paused; without includeDelay the delay counts as already waited.
    void Rewind(bool includeDelay = true);
    // Rewind, then play.
    void Restart(bool includeDelay = true);
    // Renders the point `position` seconds in (delay excluded, loops counted), then plays on or stays paused there;
    // reaching the end completes it as Complete does.
    void Goto(double position, bool andPlay = false);

    friend bool operator==(const Handle& a, const Handle& b) { return a.Live() == b.Live(); }

protected:
    // The tween unless killed.
    std::shared_ptr<Detail::TweenCore> Live() const;
    static std::shared_ptr<Detail::TweenCore> LiveOf(const Handle& handle) { return handle.Live(); }

private:
    std::weak_ptr<Detail::TweenCore> _core;
};

} // namespace Engine::Tween
