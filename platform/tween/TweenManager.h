#pragma once

#include "platform/tween/Handle.h"

#include <memory>
#include <string_view>

namespace Engine::Tween {

// Drives every tween that plays on its own (sequences drive theirs). Hooked to the player loop's per-frame
// pass and fixed step when the first tween is made: scaled tweens advance by Time::deltaTime, unscaled ones by
// Time::unscaledDeltaTime, fixed-step ones by Time::fixedDeltaTime in each fixed step, before the physics step. A reset
// of the player loop (a new test world) drops the tweens of the old world without callbacks. Main thread only.
class TweenManager {
public:
    // One frame by hand, for tests that run no player loop. Tweens made during the call start next frame.
    static void Update(double scaledDelta, double unscaledDelta);
    // One physics step by hand: advances the tweens set to the fixed update (hooked to each fixed step, before the
    // physics, otherwise).
    static void FixedUpdate(double fixedDelta);

    // Kill every tween with this id (an empty id matches none); returns how many were killed.
    static int Kill(std::string_view id, bool complete = false);
    static int KillAll(bool complete = false);
    // Whether a live tween has this id.
    static bool IsTweening(std::string_view id);
    // Live tweens that play on their own (nested ones not counted).
    static int ActiveCount();
    // Drops every tween without callbacks; for tests.
    static void Reset();

    // Takes ownership of a new tween and hands out its handle.
    static Handle Add(std::shared_ptr<Detail::TweenCore> tween);

private:
    friend class Detail::TweenCore;
    friend class Detail::SequenceCore;

    // Leaves ownership to the caller (a sequence taking the tween in) or drops it (killed).
    static void Remove(const Detail::TweenCore* tween);
};

} // namespace Engine::Tween
