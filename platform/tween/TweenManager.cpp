/*
 * Holds the list of tweens that play on their own and steps them from the player loop's update and
 * fixed update hooks. Add connects the hooks when needed and takes ownership; a killed tween takes
 * itself out through Remove. Since callbacks may add or remove tweens at any moment, the passes
 * that step or kill them walk a copy of the list.
 */
#include "platform/tween/TweenManager.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/ResetHooks.h"

#include <algorithm>
#include <vector>

namespace Engine::Tween {

namespace {

struct ManagerState {
    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    // Lives inside the hook's listener: it expires when a player loop reset drops the hooks.
    std::weak_ptr<int> hookAlive;
    // Stays true after a player loop reset; together with an expired hookAlive it marks the listed
    // tweens as belonging to the old world.
    bool hooked = false;
    Engine::Subscription hook;
    Engine::Subscription fixedHook;
};

// Built on first use, which also registers the reset hook, so nothing is registered until tweens
// are used.
ManagerState& State() {
    static ManagerState state;
    static const Runtime::ResetHooks::Registration reset("Engine::Tween", &TweenManager::Reset);
    return state;
}

void DropAll() {
    // The list is emptied before the tweens are forgotten and released, so code run by their
    // destruction finds no half-cleared list.
    auto tweens = std::move(State().tweens);
    State().tweens.clear();
    for (auto& tween : tweens)
        tween->Forget();
}

void EnsureHooked() {
    auto& state = State();
    if (state.hooked && !state.hookAlive.expired())
        return;
    if (state.hooked)
        DropAll(); // the player loop was reset: these tweens animate objects of the old world
    // Both listeners hold a copy and the local one ends with this function, so the weak pointer
    // expires once both are gone.
    auto alive = std::make_shared<int>(0);
    state.hookAlive = alive;
    state.hooked = true;
    state.hook = Engine::PlayerLoop::hooks().onUpdate.Connect(
        [alive] { TweenManager::Update(Engine::Time::deltaTime(), Engine::Time::unscaledDeltaTime()); });
    state.fixedHook = Engine::PlayerLoop::hooks().onFixedUpdate.Connect(
        [alive] { TweenManager::FixedUpdate(Engine::Time::fixedDeltaTime()); });
}

} // namespace

namespace {

void AdvanceAll(bool fixedStep, double scaledDelta, double unscaledDelta) {
    // The copied pointers keep each tween alive through the pass. One killed or nested by an
    // earlier tween's callback is still in the copy, hence the tests below.
    const auto snapshot = State().tweens;
    for (const auto& tween : snapshot) {
        if (tween->killed() || tween->nested() || tween->fixedStep != fixedStep)
            continue;
        try {
            tween->Advance(tween->unscaled ? unscaledDelta : scaledDelta);
        } catch (...) {
            // A throwing getter or setter would throw every frame: report once and stop the tween.
            Runtime::Log::Exception(std::current_exception());
            // Kills without completing, since completing would render again and could throw again.
            tween->Kill(false);
        }
    }
}

} // namespace

void TweenManager::Update(double scaledDelta, double unscaledDelta) {
    AdvanceAll(false, scaledDelta, unscaledDelta);
}

void TweenManager::FixedUpdate(double fixedDelta) {
    // Both deltas are the same, so the unscaled flag makes no difference in a fixed step.
    AdvanceAll(true, fixedDelta, fixedDelta);
}

int TweenManager::Kill(std::string_view id, bool complete) {
    if (id.empty())
        return 0;
    int count = 0;
    const auto snapshot = State().tweens;
    for (const auto& tween : snapshot) {
        // A match already killed by an earlier one's callback is skipped and not counted.
        if (tween->killed() || tween->id != id)
            continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    // Tweens made by callbacks during the loop are not in the copy and live on.
    const auto snapshot = State().tweens;
    for (const auto& tween : snapshot) {
        if (tween->killed())
            continue;
        tween->Kill(complete);
        ++count;
    }
    return count;
}

bool TweenManager::IsTweening(std::string_view id) {
    const auto& tweens = State().tweens;
    return !id.empty() && std::any_of(tweens.begin(), tweens.end(),
                                      [id](const auto& tween) { return !tween->killed() && tween->id == id; });
}

int TweenManager::ActiveCount() {
    return static_cast<int>(State().tweens.size());
}

void TweenManager::Reset() {
    DropAll();
}

Handle TweenManager::Add(std::shared_ptr<Detail::TweenCore> tween) {
    // Must come before the push: it may drop the whole list after a player loop reset, and the new
    // tween would be forgotten with it.
    EnsureHooked();
    Handle handle{tween};
    State().tweens.push_back(std::move(tween));
    return handle;
}

void TweenManager::Remove(const Detail::TweenCore* tween) {
    auto& tweens = State().tweens;
    auto it = std::find_if(tweens.begin(), tweens.end(), [tween](const auto& t) { return t.get() == tween; });
    // A tween that is no longer listed, say after a Reset, is left alone.
    if (it != tweens.end())
        tweens.erase(it);
}

} // namespace Engine::Tween
