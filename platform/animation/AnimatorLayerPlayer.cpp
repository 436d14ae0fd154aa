/*
 * Runs one layer's state machine. The constructor turns the controller's names into indexes and
 * hashes, and Step then moves the playbacks, fires the events they cross, ends a due transition,
 * picks a new one and reports updates. A listener may call Play or Reset from inside a callback,
 * so both raise _generation, and code that still has work to do after a callback compares it first
 * and gives up if it moved. The compiled data points into the controller and the parameter vector,
 * so both must outlive the player.
 */
#include "platform/animation/AnimatorLayerPlayer.h"

#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

namespace Engine::Detail {
namespace {

using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

// Times are sums of frame steps; a point reached within this counts as reached, so 25 steps of 0.02 reach 0.5.
constexpr double Epsilon = 1e-9;

int ParameterIndex(const AnimatorController& controller, const std::string& name) {
    for (std::size_t i = 0; i < controller.parameters.size(); ++i)
        if (controller.parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}

int StateIndex(const AnimatorControllerLayer& layer, const std::string& name) {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// Whether `point` (a position in passes) lies in this update's range of the playback.
bool InRange(double previous, double time, bool inclusive, double point) {
    // Successive updates cover half-open ranges, so a shared border counts once: going 0.4 to 0.6
    // and then 0.6 to 0.8 reaches a point at 0.6 in the first update only. The inclusive form is
    // for a first update, where no earlier range could have covered the start.
    bool afterStart = inclusive ? point + Epsilon >= previous : point > previous + Epsilon;
    return afterStart && point <= time + Epsilon;
}

// The passes whose points may fall in the range: only the first for a state that does not loop.
std::pair<long long, long long> Passes(double previous, double time, bool loop) {
    if (!loop)
        return {0, 0};
    // Going from 0.9 to 2.1 gives passes 0 to 2; an event at 0.5 is then tried at 0.5, 1.5 and
    // 2.5, and InRange accepts only 1.5. Epsilon lets a time just short of a whole number open the
    // next pass, so a point at its very start is not missed.
    return {static_cast<long long>(std::floor(previous)), static_cast<long long>(std::floor(time + Epsilon))};
}

bool ConditionHolds(Mode mode, const AnimatorParameterValue& value, float threshold) {
    if (mode == Mode::If)
        return value.boolValue;
    if (mode == Mode::IfNot)
        return !value.boolValue;
    float number = value.type == Type::Int ? static_cast<float>(value.intValue) : value.floatValue;
    switch (mode) {
    case Mode::Greater:
        return number > threshold;
    case Mode::Less:
        return number < threshold;
    case Mode::Equals:
        return number == threshold;
    default:
        return number != threshold;
    }
}

} // namespace

AnimatorLayerPlayer::AnimatorLayerPlayer(int index, const AnimatorController& controller,
                                         const std::vector<AnimatorParameterValue>& parameters)
    : _index(index)
    , _parameters(&parameters) {
    // Throws std::out_of_range when the controller has no layer with this index.
    const auto& layer = controller.layers.at(static_cast<std::size_t>(index));
    for (auto& state : layer.states) {
        State compiled{&state,
                       Animator::StringToHash(layer.name + "." + state.name),
                       Animator::StringToHash(state.name),
                       Animator::StringToHash(state.tag),
                       state.speedParameter.empty() ? -1 : ParameterIndex(controller, state.speedParameter),
                       {}};
        for (auto& event : state.events)
            compiled.events.push_back(&event);
        // The stable sort keeps events with equal times in the controller's order, and FireEvents
        // relies on the sorting to report them in playback order.
        std::stable_sort(compiled.events.begin(), compiled.events.end(),
                         [](auto* a, auto* b) { return a->time < b->time; });
        _states.push_back(std::move(compiled));
    }
    // Every state gets a list, even an empty one, because the loop below and Choose index it by
    // state without checking.
    _fromState.resize(_states.size());
    for (auto& transition : layer.transitions) {
        Transition compiled{&transition, StateIndex(layer, transition.to), {}};
        for (auto& condition : transition.conditions)
            compiled.conditions.push_back(
                {condition.mode, ParameterIndex(controller, condition.parameter), condition.threshold});
        // A named source must exist in the layer: StateIndex's -1 would become a huge index here.
        if (transition.from == AnimatorController::AnyState)
            _anyState.push_back(std::move(compiled));
        else
            _fromState[static_cast<std::size_t>(StateIndex(layer, transition.from))].push_back(std::move(compiled));
    }
    // With no default named, the first state is used.
    _defaultState = layer.defaultState.empty() ? 0 : StateIndex(layer, layer.defaultState);
    Reset(nullptr);
}

// Accepts either hash; if several states match, the earliest in the layer wins.
int AnimatorLayerPlayer::FindState(int hash) const {
    for (std::size_t i = 0; i < _states.size(); ++i)
        if (_states[i].fullPathHash == hash || _states[i].shortNameHash == hash)
            return static_cast<int>(i);
    return -1;
}

// Reads the parameter live, so a change counts from the next Advance. A negative parameter acts as
// 0: speed 2 with parameter 0.5 gives 1, with parameter -1 it gives 0.
double AnimatorLayerPlayer::Speed(const State& state) const {
    double speed = state.source->speed;
    if (state.speedParameter >= 0)
        speed *= std::max(0.0f, (*_parameters)[static_cast<std::size_t>(state.speedParameter)].floatValue);
    return speed;
}

AnimatorStateInfo AnimatorLayerPlayer::Info(const Playback& playback) const {
    if (playback.state < 0)
        return {};
    const State& state = _states[static_cast<std::size_t>(playback.state)];
    return {state.fullPathHash,   state.shortNameHash, state.tagHash,     playback.time,
            state.source->length, Speed(state),        state.source->loop};
}

// The layer is already in its new place when the exit callbacks run, so a listener sees the
// default state and may move the layer again. The playbacks being left are copied first for that
// reason.
void AnimatorLayerPlayer::Reset(AnimatorLayerListener* listener) {
    Playback leftCurrent = _current;
    Playback leftNext = _transition ? _next : Playback{};
    bool wasEntered = _entered;
    unsigned generation = ++_generation;
    _current = Playback{_defaultState};
    _next = Playback{};
    _transition = nullptr;
    _entered = false;
    // A state that never got its enter callback gets no exit callback either.
    if (!listener || !wasEntered)
        return;
    for (const Playback* left : {&leftCurrent, &leftNext}) {
        if (left->state < 0)
            continue;
        listener->StateExited(_index, left->state, Info(*left));
        if (!Unchanged(generation))
            return;
    }
}

// An unknown hash returns before anything changes. Playing the state that is already current
// restarts it, with an exit and then an enter callback.
bool AnimatorLayerPlayer::Play(int stateHash, double normalizedTime, AnimatorLayerListener& listener) {
    int target = FindState(stateHash);
    if (target < 0)
        return false;
    Playback leftCurrent = _current;
    Playback leftNext = _transition ? _next : Playback{};
    bool wasEntered = _entered;
    unsigned generation = ++_generation;
    // Both times start at the requested point and the playback counts as not yet advanced, so an
    // event exactly at that point still fires in the next Step.
    _current = Playback{target, normalizedTime, normalizedTime};
    _next = Playback{};
    _transition = nullptr;
    _entered = true;
    if (wasEntered) {
        for (const Playback* left : {&leftCurrent, &leftNext}) {
            if (left->state < 0)
                continue;
            listener.StateExited(_index, left->state, Info(*left));
            // The jump did happen, so the result is true, but the listener has moved the layer on
            // and the enter callback would be out of date.
            if (!Unchanged(generation))
                return true;
        }
    }
    listener.StateEntered(_index, target, Info(_current));
    return true;
}

void AnimatorLayerPlayer::Advance(Playback& playback, double delta) {
    const State& state = _states[static_cast<std::size_t>(playback.state)];
    // Must be read before advanced is set, or the first update would lose its start point.
    playback.inclusive = !playback.advanced;
    playback.advanced = true;
    playback.previousTime = playback.time;
    // Converts seconds to passes: 0.02 s at speed 1 in a state of length 0.5 adds 0.04.
    playback.time += delta * Speed(state) / state.source->length;
}

// Goes pass by pass and by time within each pass. The info sent along holds the time at the end of
// the update, not the event's own point.
bool AnimatorLayerPlayer::FireEvents(const Playback& playback, AnimatorLayerListener& listener) {
    const State& state = _states[static_cast<std::size_t>(playback.state)];
    if (state.events.empty())
        return true;
    unsigned generation = _generation;
    auto [first, last] = Passes(playback.previousTime, playback.time, state.source->loop);
    for (long long pass = first; pass <= last; ++pass) {
        for (const AnimationEvent* event : state.events) {
            double point = static_cast<double>(pass) + event->time;
            if (!InRange(playback.previousTime, playback.time, playback.inclusive, point))
                continue;
            listener.EventReached(*event, Info(playback));
            // The playback is a reference to _current or _next, which Play and Reset overwrite, so
            // the loop must not read it again after a move.
            if (!Unchanged(generation))
                return false;
        }
    }
    return true;
}

bool AnimatorLayerPlayer::Holds(const Transition& transition,
                                const std::vector<AnimatorParameterValue>& parameters) const {
    const auto& source = *transition.source;
    if (source.hasExitTime) {
        const Playback& p = _current;
        bool loop = _states[static_cast<std::size_t>(p.state)].source->loop;
        bool reached = false;
        // Here the exit time is a threshold on total time and stays reached: 2.5 holds from the
        // middle of the third pass onwards. Below 1 in a looping state it must be crossed in this
        // very update, so if the conditions fail then, the next chance is one pass later.
        if (!loop || source.exitTime >= 1.0) {
            reached = p.time + Epsilon >= source.exitTime;
        } else {
            auto [first, last] = Passes(p.previousTime, p.time, true);
            for (long long pass = first; pass <= last && !reached; ++pass)
                reached = InRange(p.previousTime, p.time, p.inclusive, static_cast<double>(pass) + source.exitTime);
        }
        if (!reached)
            return false;
    }
    // All conditions must hold; with none listed, the exit time alone decides.
    for (auto& condition : transition.conditions)
        if (!ConditionHolds(condition.mode, parameters[static_cast<std::size_t>(condition.parameter)],
                            condition.threshold))
            return false;
    return true;
}

// Any-state transitions come before the state's own, and within each list the first that holds
// wins, so the order in the controller is the priority.
const AnimatorLayerPlayer::Transition*
AnimatorLayerPlayer::Choose(const std::vector<AnimatorParameterValue>& parameters) const {
    for (auto& transition : _anyState) {
        if (!transition.source->canTransitionToSelf && transition.to == _current.state)
            continue;
        if (Holds(transition, parameters))
            return &transition;
    }
    for (auto& transition : _fromState[static_cast<std::size_t>(_current.state)])
        if (Holds(transition, parameters))
            return &transition;
    return nullptr;
}

bool AnimatorLayerPlayer::Start(const Transition& transition, std::vector<AnimatorParameterValue>& parameters,
                                AnimatorLayerListener& listener) {
    // Only the chosen transition uses up its triggers; those tested by transitions that were not
    // taken stay set.
    for (auto& condition : transition.conditions) {
        auto& value = parameters[static_cast<std::size_t>(condition.parameter)];
        if (value.type == Type::Trigger && condition.mode == Mode::If)
            value.boolValue = false;
    }
    const auto& source = *transition.source;
    _transitionDuration = source.duration;
    if (!source.fixedDuration) {
        const State& from = _states[static_cast<std::size_t>(_current.state)];
        double speed = Speed(from);
        // A relative duration is a share of the current state's real playing time: 0.25 of length
        // 2 at speed 0.5 is 0.25 * 4 = 1 second. At speed 0 the plain length avoids a division by
        // zero.
        _transitionDuration *= speed > 0.0 ? from.source->length / speed : from.source->length;
    }
    _transitionElapsed = 0.0;
    _transition = &transition;
    _next = Playback{transition.to};
    unsigned generation = _generation;
    listener.StateEntered(_index, _next.state, Info(_next));
    return Unchanged(generation);
}

// The next playback becomes current with its time and flags intact, so it plays on without
// repeating events. _generation stays as it is, since this move belongs to the step itself.
bool AnimatorLayerPlayer::Finish(AnimatorLayerListener& listener) {
    Playback left = _current;
    _current = _next;
    _next = Playback{};
    _transition = nullptr;
    unsigned generation = _generation;
    listener.StateExited(_index, left.state, Info(left));
    return Unchanged(generation);
}

void AnimatorLayerPlayer::Step(double delta, std::vector<AnimatorParameterValue>& parameters,
                               AnimatorLayerListener& listener) {
    unsigned generation = _generation;
    if (!_entered) {
        _entered = true;
        listener.StateEntered(_index, _current.state, Info(_current));
        if (!Unchanged(generation))
            return;
    }
    // Both playbacks move before any event fires, so listeners see the two at the same instant.
    Advance(_current, delta);
    if (_transition)
        Advance(_next, delta);
    if (!FireEvents(_current, listener) || (_transition && !FireEvents(_next, listener)))
        return;
    if (_transition) {
        _transitionElapsed += delta;
        // A transition started in an earlier update, so even one of no duration shows as next for one update.
        if (_transitionElapsed + Epsilon >= _transitionDuration && !Finish(listener))
            return;
    }
    // Nothing is chosen while a transition runs, so a running one is not interrupted by another.
    // One that finished just above leaves room for a new one in the same update.
    if (!_transition) {
        if (const Transition* chosen = Choose(parameters); chosen && !Start(*chosen, parameters, listener))
            return;
    }
    listener.StateUpdated(_index, _current.state, Info(_current));
    if (Unchanged(generation) && _transition)
        listener.StateUpdated(_index, _next.state, Info(_next));
}

} // namespace Engine::Detail
