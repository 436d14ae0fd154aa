/*
 * Forwards each call to the tween core behind a weak pointer, and turns it into a no-op or a
 * neutral answer once that core is gone or killed. Every method first calls Live(), then acts on
 * the shared pointer it returns. Setters write plain fields of the core and return the handle, so
 * a chain on a dead handle runs through without effect. Playback calls pass straight to the core,
 * which holds all the state; copies of a handle therefore control the same tween.
 */
#include "platform/tween/Handle.h"

namespace Engine::Tween {

namespace {
// Gives id() something to refer to when there is no live core, as it returns a reference.
const std::string kNoId;
} // namespace

// Holding the result keeps the core alive through the caller's whole statement, even if a callback
// run by it drops the last other owner. A killed core that something still owns counts as gone
// too.
std::shared_ptr<Detail::TweenCore> Handle::Live() const {
    auto core = _core.lock();
    return core && !core->killed() ? core : nullptr;
}

bool Handle::IsActive() const {
    return Live() != nullptr;
}

bool Handle::IsPlaying() const {
    auto core = Live();
    return core && core->IsPlaying();
}

bool Handle::IsComplete() const {
    auto core = Live();
    return core && core->complete();
}

// The reference points into the core, and the local shared pointer ends with this call. Copy the
// string if the tween may be released or get a new id while it is in use.
const std::string& Handle::id() const {
    auto core = Live();
    return core ? core->id : kNoId;
}

double Handle::delay() const {
    auto core = Live();
    return core ? core->delay : 0.0;
}

double Handle::duration(bool includeLoops) const {
    auto core = Live();
    if (!core)
        return 0.0;
    return includeLoops ? core->FullDuration() : core->duration;
}

Handle& Handle::SetId(std::string id) {
    if (auto core = Live())
        core->id = std::move(id);
    return *this;
}

// Negative values and NaN both fail the comparison and become 0. A sequence reads the delay once,
// when the tween is added, so a later change does not move the tween within it.
Handle& Handle::SetDelay(double seconds) {
    if (auto core = Live())
        core->delay = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

Handle& Handle::SetEase(Ease ease) {
    if (auto core = Live()) {
        core->ease = ease;
        // A set curve takes precedence over the enum, so it must be cleared for the new ease to
        // show.
        core->curve = nullptr;
    }
    return *this;
}

// The enum keeps its value; passing an empty function therefore returns the tween to it.
Handle& Handle::SetEase(EaseCurve curve) {
    if (auto core = Live())
        core->curve = std::move(curve);
    return *this;
}

Handle& Handle::SetUpdate(bool unscaled) {
    if (auto core = Live())
        core->unscaled = unscaled;
    return *this;
}

Handle& Handle::SetFixedUpdate(bool fixedStep) {
    if (auto core = Live())
        core->fixedStep = fixedStep;
    return *this;
}

Handle& Handle::SetLoops(int loops, LoopType type) {
    if (auto core = Live()) {
        // Any negative count is stored as -1, so -5 also means endless. Zero is stored unchanged.
        core->loops = loops < 0 ? -1 : loops;
        core->loopType = type;
    }
    return *this;
}

Handle& Handle::SetAutoKill(bool autoKill) {
    if (auto core = Live())
        core->autoKill = autoKill;
    return *this;
}

Handle& Handle::SetSnapping(bool snapping) {
    if (auto core = Live())
        core->snapping = snapping;
    return *this;
}

Handle& Handle::SetTarget(const Engine::Object& target) {
    if (auto core = Live())
        core->SetTarget(target);
    return *this;
}

Handle& Handle::OnComplete(std::function<void()> callback) {
    if (auto core = Live())
        core->onComplete = std::move(callback);
    return *this;
}

Handle& Handle::OnKill(std::function<void()> callback) {
    if (auto core = Live())
        core->onKill = std::move(callback);
    return *this;
}

// On a dead tween the listener is dropped and an empty subscription comes back, so code waiting on
// it should check IsActive() first.
Engine::Subscription Handle::SubscribeComplete(std::function<void()> listener) {
    auto core = Live();
    return core ? core->completed.Connect(std::move(listener)) : Engine::Subscription();
}

Engine::Subscription Handle::SubscribeKill(std::function<void()> listener) {
    auto core = Live();
    return core ? core->killedSignal.Connect(std::move(listener)) : Engine::Subscription();
}

void Handle::Complete() {
    if (auto core = Live())
        core->Complete();
}

void Handle::Kill(bool complete) {
    if (auto core = Live())
        core->Kill(complete);
}

void Handle::Pause() {
    if (auto core = Live())
        core->Pause();
}

void Handle::Play() {
    if (auto core = Live())
        core->Play();
}

void Handle::PlayForward() {
    if (auto core = Live())
        core->PlayForward();
}

void Handle::PlayBackwards() {
    if (auto core = Live())
        core->PlayBackwards();
}

void Handle::Rewind(bool includeDelay) {
    if (auto core = Live())
        core->Rewind(includeDelay);
}

void Handle::Restart(bool includeDelay) {
    if (auto core = Live())
        core->Restart(includeDelay);
}

void Handle::Goto(double position, bool andPlay) {
    if (auto core = Live())
        core->Goto(position, andPlay);
}

} // namespace Engine::Tween
