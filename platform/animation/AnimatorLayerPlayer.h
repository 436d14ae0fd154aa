#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorStateInfo.h"

#include <vector>

namespace Engine::Detail {

// The live value of one controller parameter (the one field of its type is used; triggers use boolValue).
struct AnimatorParameterValue {
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
};

// What a layer step reports, in the order it happens. The receiver may change the layer (Play, Rebind)
// from inside a callback: the step then stops where it is.
class AnimatorLayerListener {
public:
    virtual void StateEntered(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void StateUpdated(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void StateExited(int layer, int state, const AnimatorStateInfo& info) = 0;
    virtual void EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) = 0;

protected:
    ~AnimatorLayerListener() = default;
};

// Plays one layer of a validated controller: the current state, the transition into the next one, exit
// times, events crossed and the callbacks around them. Names are resolved to indexes once, here.
class AnimatorLayerPlayer {
public:
    AnimatorLayerPlayer(int index, const AnimatorController& controller,
                        const std::vector<AnimatorParameterValue>& parameters);

    // Back to the default state at time 0; its enter callback comes with the next step. States entered before
    // get their exit callback when a listener is given.
    void Reset(AnimatorLayerListener* listener);
    // One update of `delta` seconds (already scaled by the animator's speed).
    void Step(double delta, std::vector<AnimatorParameterValue>& parameters, AnimatorLayerListener& listener);
    // Jumps to the state (by full-path or short-name hash) at once; false when the layer has no such state.
    bool Play(int stateHash, double normalizedTime, AnimatorLayerListener& listener);

    bool HasState(int stateHash) const { return FindState(stateHash) >= 0; }
    int stateCount() const { return static_cast<int>(_states.size()); }
    bool inTransition() const { return _transition != nullptr; }
    // Changes whenever Play or Reset moves the layer: callbacks after such a move are out of date.
    unsigned generation() const { return _generation; }
    AnimatorStateInfo currentInfo() const { return Info(_current); }
    AnimatorStateInfo nextInfo() const { return _transition ? Info(_next) : AnimatorStateInfo{}; }

private:
    struct State {
        const AnimatorState* source;
        int fullPathHash, shortNameHash, tagHash;
        int speedParameter;                        // index, or -1
        std::vector<const AnimationEvent*> events; // by time
    };
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        const AnimatorStateTransition* source;
        int to;
        std::vector<Condition> conditions;
    };
    struct Playback {
        int state = -1;
        double time = 0.0;
        double previousTime = 0.0;
        bool advanced = false;  // has played an update since it started
        bool inclusive = false; // this update's range includes its start point (the first one does)
    };

    int FindState(int hash) const;
    double Speed(const State& state) const;
    AnimatorStateInfo Info(const Playback& playback) const;
    void Advance(Playback& playback, double delta);
    // False when a listener changed the layer.
    bool FireEvents(const Playback& playback, AnimatorLayerListener& listener);
    const Transition* Choose(const std::vector<AnimatorParameterValue>& parameters) const;
    bool Holds(const Transition& transition, const std::vector<AnimatorParameterValue>& parameters) const;
    bool Start(const Transition& transition, std::vector<AnimatorParameterValue>& parameters,
               AnimatorLayerListener& listener);
    bool Finish(AnimatorLayerListener& listener);
    bool Unchanged(unsigned generation) const { return generation == _generation; }

    int _index;
    const std::vector<AnimatorParameterValue>* _parameters;
    std::vector<State> _states;
    std::vector<Transition> _anyState;
    std::vector<std::vector<Transition>> _fromState; // by state index
    int _defaultState = 0;

    Playback _current;
    Playback _next;
    const Transition* _transition = nullptr;
    double _transitionElapsed = 0.0;
    double _transitionDuration = 0.0;
    bool _entered = false;
    // Bumped whenever the layer is moved from outside a step (Play, Reset), so a step in progress stops.
    unsigned _generation = 0;
};

} // namespace Engine::Detail
