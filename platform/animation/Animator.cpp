/*
 * Plays a controller's layers and serves its parameters by name or hash. SetController rebuilds
 * what is derived from the controller: the parameter values, one player per layer, and the
 * behaviours indexed by layer and state. While enabled, the component is updated from the player
 * loop and steps its layers in order, handing them the Animator, whose callbacks run the state
 * behaviours and event receivers. A busy count, raised around calls into the layers that may run
 * such callbacks, bars them from changing the controller or starting another Update.
 */
#include "platform/animation/Animator.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

using Type = AnimatorControllerParameterType;
using Runtime::Log;

const char* TypeName(Type type) {
    switch (type) {
    case Type::Float:
        return "float";
    case Type::Int:
        return "int";
    case Type::Bool:
        return "bool";
    default:
        return "trigger";
    }
}

// Keeps the controller fixed while callbacks run.
struct BusyScope {
    // A count and not a flag, since Play called from a callback opens a second scope inside
    // Update's. The destructor lowers it also when an exception leaves the scope.
    explicit BusyScope(int& busy)
        : _busy(busy) {
        ++_busy;
    }
    ~BusyScope() { --_busy; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
    int& _busy;
};

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// 32-bit FNV-1a over the bytes of the name; the empty name gives 0. The product wraps as unsigned
// arithmetic and the result is turned into an int, so ids can be negative: "a" gives -468965076.
int Animator::StringToHash(std::string_view name) {
    if (name.empty())
        return 0;
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        // Where char is signed, a byte above 127 would be sign-extended without the cast and flip
        // the upper bits of the hash too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The steps below destroy the layers and behaviours that a running callback was called from.
    if (_busy > 0)
        throw std::logic_error("Animator::SetController: called from an animation callback; set the controller "
                               "outside the animator's update");
    // Checked before anything is cleared, so an invalid controller throws and leaves the current
    // one in place.
    if (controller) {
        if (auto error = controller->Validate(); !error.empty())
            throw std::invalid_argument("Animator::SetController: the controller is not valid: " + error);
    }
    _layers.clear();
    _behaviours.clear();
    _values.clear();
    _parameterByHash.clear();
    _warned.clear();
    _eventsWithoutReceiver.clear();
    _controller = std::move(controller);
    // Notes which controller the state below is built from; Awake compares it with _controller.
    _bound = _controller.get();
    if (!_controller)
        return;
    // Values are stored in the order of the controller's parameters, which Rebind relies on when
    // it writes the defaults back by index.
    for (auto& parameter : _controller->parameters) {
        _parameterByHash.emplace(parameter.nameHash(), static_cast<int>(_values.size()));
        _values.push_back({parameter.type, parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    }
    // The players are given _values, so it is filled before they are built.
    for (std::size_t i = 0; i < _controller->layers.size(); ++i)
        _layers.push_back(std::make_unique<Detail::AnimatorLayerPlayer>(static_cast<int>(i), *_controller, _values));
    CreateBehaviours();
}

// Adds a list for each state, even an empty one, because ForBehaviours indexes by the controller's
// layer and state numbers. A behaviour that is not registered or throws while being created is
// logged and left out, and the others are still created.
void Animator::CreateBehaviours() {
    for (auto& layer : _controller->layers) {
        // The reference holds for this turn of the loop only: the next emplace_back may move the
        // lists.
        auto& byState = _behaviours.emplace_back();
        for (auto& state : layer.states) {
            auto& list = byState.emplace_back();
            for (auto& entry : state.behaviours) {
                try {
                    if (auto behaviour = StateMachineBehaviour::Create(entry.type, BehaviourSettings(entry)))
                        list.push_back(std::move(behaviour));
                    else
                        Log::Error("Animator on '" + name() + "': state '" + state.name + "' lists the behaviour '" +
                                   entry.type + "', which is not registered");
                } catch (const std::exception& error) {
                    Log::Error("Animator on '" + name() + "': behaviour '" + entry.type + "' of state '" + state.name +
                               "' refused its settings: " + error.what());
                }
            }
        }
    }
}

// The static empty list gives callers a reference that outlives the call when there is no
// controller.
const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    static const std::vector<AnimatorControllerParameter> none;
    return _controller ? _controller->parameters : none;
}

// Keyed by parameter id, so a mistake repeated each frame is logged once until SetController
// clears the set. An unknown parameter and a wrong type share the key.
void Animator::WarnOnce(int key, const std::string& message) const {
    if (_warned.insert(key).second)
        Log::Warning(message);
}

// The parameter getters and setters go through here. Null means an unknown id or a wrong type,
// which a getter turns into 0 or false and a setter into no change. The name serves only the
// message; a lookup by id passes it empty and is labelled "#" and the number.
Detail::AnimatorParameterValue* Animator::Parameter(int id, std::string_view name, Type type) const {
    std::string label = name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
    auto found = _parameterByHash.find(id);
    if (found == _parameterByHash.end()) {
        WarnOnce(id, "Animator on '" + this->name() + "': no parameter " + label);
        return nullptr;
    }
    auto& value = _values[static_cast<std::size_t>(found->second)];
    // A trigger can be read and written as a bool, but SetTrigger and ResetTrigger refuse a plain
    // bool.
    bool fits = value.type == type || (type == Type::Bool && value.type == Type::Trigger);
    if (!fits) {
        WarnOnce(id, "Animator on '" + this->name() + "': parameter " + label + " is of type " + TypeName(value.type) +
                         ", not " + TypeName(type));
        return nullptr;
    }
    return &value;
}

// The overloads by name hash it on each call, so callers that run often can keep the result of
// StringToHash and pass the id; the warning then shows the number.
float Animator::GetFloat(std::string_view name) const {
    auto* value = Parameter(StringToHash(name), name, Type::Float);
    return value ? value->floatValue : 0.0f;
}
float Animator::GetFloat(int id) const {
    auto* value = Parameter(id, {}, Type::Float);
    return value ? value->floatValue : 0.0f;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* parameter = Parameter(StringToHash(name), name, Type::Float))
        parameter->floatValue = value;
}
void Animator::SetFloat(int id, float value) {
    if (auto* parameter = Parameter(id, {}, Type::Float))
        parameter->floatValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* value = Parameter(StringToHash(name), name, Type::Int);
    return value ? value->intValue : 0;
}
int Animator::GetInteger(int id) const {
    auto* value = Parameter(id, {}, Type::Int);
    return value ? value->intValue : 0;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* parameter = Parameter(StringToHash(name), name, Type::Int))
        parameter->intValue = value;
}
void Animator::SetInteger(int id, int value) {
    if (auto* parameter = Parameter(id, {}, Type::Int))
        parameter->intValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* value = Parameter(StringToHash(name), name, Type::Bool);
    return value && value->boolValue;
}
bool Animator::GetBool(int id) const {
    auto* value = Parameter(id, {}, Type::Bool);
    return value && value->boolValue;
}
// On a trigger parameter, true does the same as SetTrigger and false the same as ResetTrigger.
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* parameter = Parameter(StringToHash(name), name, Type::Bool))
        parameter->boolValue = value;
}
void Animator::SetBool(int id, bool value) {
    if (auto* parameter = Parameter(id, {}, Type::Bool))
        parameter->boolValue = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* parameter = Parameter(StringToHash(name), name, Type::Trigger))
        parameter->boolValue = true;
}
void Animator::SetTrigger(int id) {
    if (auto* parameter = Parameter(id, {}, Type::Trigger))
        parameter->boolValue = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* parameter = Parameter(StringToHash(name), name, Type::Trigger))
        parameter->boolValue = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* parameter = Parameter(id, {}, Type::Trigger))
        parameter->boolValue = false;
}

// Throws instead of returning null, so callers use the result unchecked. With two layers, 0 and 1
// are valid. The operation is the public method named in the message.
const Detail::AnimatorLayerPlayer* Animator::Layer(int layer, const char* operation) const {
    if (layer < 0 || layer >= layerCount())
        throw std::out_of_range(std::string("Animator::") + operation + ": layer " + std::to_string(layer) +
                                " does not exist; the controller has " + std::to_string(layerCount()));
    return _layers[static_cast<std::size_t>(layer)].get();
}

Detail::AnimatorLayerPlayer* Animator::Layer(int layer, const char* operation) {
    // Casting const away is well defined here, because the players are created as non-const
    // objects.
    return const_cast<Detail::AnimatorLayerPlayer*>(std::as_const(*this).Layer(layer, operation));
}

// Returns false without a controller or when the layer has no such state; a layer out of range
// throws.
bool Animator::Play(std::string_view stateName, int layer, double normalizedTime) {
    if (!HasController())
        return false;
    auto* player = Layer(layer, "Play");
    // The player gets this Animator and may run callbacks, so the controller is held fixed even
    // when Play is called outside Update.
    BusyScope busy(_busy);
    if (player->Play(StringToHash(stateName), normalizedTime, *this))
        return true;
    Log::Warning("Animator on '" + name() + "': no state '" + std::string(stateName) + "' in layer " +
                 std::to_string(layer));
    return false;
}

bool Animator::Play(int stateHash, int layer, double normalizedTime) {
    if (!HasController())
        return false;
    auto* player = Layer(layer, "Play");
    BusyScope busy(_busy);
    if (player->Play(stateHash, normalizedTime, *this))
        return true;
    Log::Warning("Animator on '" + name() + "': no state #" + std::to_string(stateHash) + " in layer " +
                 std::to_string(layer));
    return false;
}

// Without a controller this is false with no warning, unlike Play; with one, a layer out of range
// still throws.
bool Animator::HasState(int layer, int stateHash) const {
    return _controller && Layer(layer, "HasState")->HasState(stateHash);
}

// Warns on the first failed check only. SetController does not clear the flag, so a controller
// removed later brings no second warning.
bool Animator::HasController() const {
    if (!_controller && !_warnedNoController) {
        _warnedNoController = true;
        Log::Warning("Animator on '" + name() + "' has no controller");
    }
    return _controller != nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!HasController())
        return {};
    return Layer(layer, "GetCurrentAnimatorStateInfo")->currentInfo();
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!HasController())
        return {};
    return Layer(layer, "GetNextAnimatorStateInfo")->nextInfo();
}

bool Animator::IsInTransition(int layer) const {
    return _controller && Layer(layer, "IsInTransition")->inTransition();
}

void Animator::SetSpeed(double speed) {
    // Written as a negation so that NaN, which fails every comparison, is refused as well.
    if (!(speed >= 0.0))
        throw std::invalid_argument("Animator::SetSpeed: the speed must be 0 or more");
    _speed = speed;
}

// Goes back to the start without rebuilding the players or behaviours, so what a behaviour object
// has stored is not cleared by recreating it.
void Animator::Rebind() {
    if (!_controller)
        return;
    BusyScope busy(_busy);
    for (std::size_t i = 0; i < _values.size(); ++i) {
        auto& parameter = _controller->parameters[i];
        _values[i] = {parameter.type, parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool};
    }
    // Comes after the values, so a callback run during a reset reads the default parameters.
    for (auto& layer : _layers)
        layer->Reset(this);
}

// Steps by scaled time: 0.02 seconds at a speed of 1.5 advances the layers by 0.03. Callbacks may
// call Play, but Update and SetController throw until this call ends.
void Animator::Update(double deltaTime) {
    if (_busy > 0)
        throw std::logic_error("Animator::Update: called from an animation callback; the animator is already "
                               "updating, let that update finish");
    if (!_controller)
        return;
    BusyScope busy(_busy);
    double delta = deltaTime * _speed;
    for (auto& layer : _layers)
        layer->Step(delta, _values, *this);
}

void Animator::Awake() {
    // The same test as in SetSpeed, for a speed that did not come through it; here a bad value is
    // logged and replaced instead of throwing.
    if (!(_speed >= 0.0)) {
        Log::Error("Animator on '" + name() + "': a speed of " + std::to_string(_speed) + " can't play; playing at 1");
        _speed = 1.0;
    }
    // They differ when _controller was filled without SetController, and then the players, values
    // and behaviours still have to be built. A controller already bound is left alone, which keeps
    // its parameter values and current states.
    if (_controller.get() != _bound)
        SetController(_controller);
}

void Animator::OnEnable() {
    // The lambda captures this, so the connection must not outlive the component; OnDisable drops
    // it. Only the Normal mode uses the scaled delta time.
    _frame = PlayerLoop::hooks().onUpdate.Connect(
        [this] { Update(_updateMode == AnimatorUpdateMode::Normal ? Time::deltaTime() : Time::unscaledDeltaTime()); });
}

void Animator::OnDisable() {
    _frame.Reset();
}

// The pointers are still owned by _behaviours and dangle after the next SetController.
std::vector<StateMachineBehaviour*> Animator::AllBehaviours() const {
    std::vector<StateMachineBehaviour*> all;
    for (auto& byState : _behaviours)
        for (auto& list : byState)
            for (auto& behaviour : list)
                all.push_back(behaviour.get());
    return all;
}

// Calls the state's behaviours in list order, logging an exception so that it does not stop the
// others. The layer's generation is noted first and compared after each call, even one that threw.
template <class Call> void Animator::ForBehaviours(int layer, int state, Call call) {
    unsigned generation = _layers[static_cast<std::size_t>(layer)]->generation();
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(layer)][static_cast<std::size_t>(state)]) {
        try {
            call(*behaviour);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
        // A behaviour moved the layer: the rest would be told of a state change that is over.
        if (_layers[static_cast<std::size_t>(layer)]->generation() != generation)
            return;
    }
}

void Animator::StateEntered(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, info, layer); });
}

void Animator::StateUpdated(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, info, layer); });
}

void Animator::StateExited(int layer, int state, const AnimatorStateInfo& info) {
    ForBehaviours(layer, state, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, info, layer); });
}

void Animator::EventReached(const AnimationEvent& event, const AnimatorStateInfo& info) {
    // A copy, as the state is filled in for this firing while the event passed in stays unchanged.
    AnimationEvent fired = event;
    fired.animatorStateInfo = info;
    // Handles, as a handler may remove a receiver.
    std::vector<ObjectRef<AnimationEventReceiver>> receivers;
    for (auto* receiver : GetComponents<AnimationEventReceiver>())
        receivers.emplace_back(receiver);
    bool received = false;
    for (auto& receiver : receivers) {
        // Tested on each turn, since an earlier handler may have destroyed this receiver or
        // unregistered the name.
        if (!receiver || !receiver->HandlesAnimationEvent(fired.functionName))
            continue;
        // Set before the call, so a handler that throws still counts as a receiver and brings no
        // warning below.
        received = true;
        try {
            receiver->ReceiveAnimationEvent(fired);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
    // Warns once per function name until SetController clears the set, as a looping state can
    // raise the same event again and again.
    if (!received && _eventsWithoutReceiver.insert(fired.functionName).second)
        Log::Warning("AnimationEvent '" + fired.functionName + "' has no receiver on '" + name() + "'");
}

} // namespace Engine
