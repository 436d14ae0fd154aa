#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorLayerPlayer.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine {

enum class AnimatorUpdateMode {
    Normal,      // scaled frame time: stops while the time scale is 0
    UnscaledTime // real frame time: UI that animates while the game is paused
};

// Plays an AnimatorController on its object. While enabled and active it updates once per frame, after the
// components' Update and routines (PlayerLoop's onUpdate), before LateUpdate; Update(dt) drives it by hand.
// Disabling it keeps its state and parameters.
//
// Parameters are addressed by name or by StringToHash of the name. An unknown parameter (or one of another
// type) is ignored with a warning, once per parameter: content that lacks a parameter keeps playing.
class Animator : public Component, private Detail::AnimatorLayerListener {
public:
    Animator();
    ~Animator() override;

    // 32-bit FNV-1a of the UTF-8 bytes, as a signed int; the empty text hashes to 0. Stable across runs and
    // builds, so hashes may be stored in content.
    static int StringToHash(std::string_view name);

    // Validates (throws std::invalid_argument with the problem), creates this animator's behaviours and puts
    // every layer in its default state with parameters at their defaults. nullptr removes the controller.
    // Not from inside the animator's own update.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }

    // The controller's parameters (empty without one); nameHash() gives the id to set them by.
    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }
    int layerCount() const { return static_cast<int>(_layers.size()); }

    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    // On a trigger: whether it is pending; setting a trigger's bool sets or resets it.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // A trigger stays pending until a transition that tests it starts, or until it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);

    // Jumps to the state at once (no transition): the states left get their exit callback and the state its
    // enter callback before this returns. The state is named by its name or full path ("Base Layer.Idle"), or
    // by the hash of either. An unknown state (or no controller) leaves the layer as it was, logs a warning
    // and returns false. A layer out of range throws.
    bool Play(std::string_view stateName, int layer = 0, double normalizedTime = 0.0);
    bool Play(int stateHash, int layer = 0, double normalizedTime = 0.0);
    bool HasState(int layer, int stateHash) const;

    // Without a controller: an empty info (a warning, once). With one, a layer out of range throws.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a transition blends into; an empty info outside a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Multiplies the time of every layer; 1 by default. Negative throws.
    double speed() const { return _speed; }
    void SetSpeed(double speed);
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Parameters back to their defaults and every layer to its default state (exit callbacks for the states
    // left; the default state's enter comes with the next update).
    void Rebind();
    // Advances every layer by deltaTime seconds times speed(): transitions, events, behaviours. Not from inside
    // its own callbacks.
    void Update(double deltaTime);

    // This animator's behaviour instances of type T, over all layers and states in controller order.
    template <class T> T* GetBehaviour() const;
    template <class T> std::vector<T*> GetBehaviours() const;

    HALVO_FIELDS(Animator, HALVO_FIELD(_controller, "controller"), HALVO_FIELD(_speed, "speed"),
                 HALVO_FIELD(_updateMode, "updateMode"))

protected:
    using Component::Update;
    // Binds a controller that a file or a clone set, as SetController does.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using BehaviourList = std::vector<std::unique_ptr<StateMachineBehaviour>>;

    void CreateBehaviours();
    // False, with a warning the first time, when no controller is set.
    bool HasController() const;
    // The parameter of that id and type (a trigger passes for a bool), or nullptr after a warning. `name` is
    // the caller's name for it, empty when it gave the hash.
    Detail::AnimatorParameterValue* Parameter(int id, std::string_view name,
                                              AnimatorControllerParameterType type) const;
    const Detail::AnimatorLayerPlayer* Layer(int layer, const char* operation) const;
    Detail::AnimatorLayerPlayer* Layer(int layer, const char* operation);
    void WarnOnce(int key, const std::string& message) const;
    std::vector<StateMachineBehaviour*> AllBehaviours() const;

    void StateEntered(int layer, int state, const AnimatorStateInfo& info) override;
    void StateUpdated(int layer, int state, const AnimatorStateInfo& info) override;
    void StateExited(int layer, int state, const AnimatorStateInfo& info) override;
    void EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) override;
    template <class Call> void ForBehaviours(int layer, int state, Call call);

    std::shared_ptr<const AnimatorController> _controller;
    // The controller the layers and parameters were made for.
    const AnimatorController* _bound = nullptr;
    mutable std::vector<Detail::AnimatorParameterValue> _values;
    std::unordered_map<int, int> _parameterByHash;
    std::vector<std::unique_ptr<Detail::AnimatorLayerPlayer>> _layers;
    std::vector<std::vector<BehaviourList>> _behaviours; // by layer, then state
    double _speed = 1.0;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    // Inside Update, Play or Rebind: callbacks are running, so the controller must not change.
    int _busy = 0;
    mutable bool _warnedNoController = false;
    mutable std::unordered_set<int> _warned;
    std::unordered_set<std::string> _eventsWithoutReceiver;
    Subscription _frame;
};

template <class T> T* Animator::GetBehaviour() const {
    for (auto* behaviour : AllBehaviours())
        if (auto* match = dynamic_cast<T*>(behaviour))
            return match;
    return nullptr;
}

template <class T> std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> found;
    for (auto* behaviour : AllBehaviours())
        if (auto* match = dynamic_cast<T*>(behaviour))
            found.push_back(match);
    return found;
}

} // namespace Engine
