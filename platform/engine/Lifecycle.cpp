#include "platform/engine/Lifecycle.h"

#include "platform/engine/PlayerLoop.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"

#include <limits>
#include <stdexcept>

namespace Engine::Detail {
namespace {

struct DestroyRequest {
    ObjectRef<Object> target;
    double due; // scaled time; -infinity for the end of this frame
};

struct LifecycleState {
    // Frame-pass order. Slots rather than handles, so that a pass follows no anchor: a component empties its own
    // slot when it is freed (Unlist), and the emptied slots are closed up at the end of the frame.
    std::vector<Component*> components;
    bool emptiedSlots = false;
    std::vector<ObjectRef<Component>> added; // added during a frame; joins at its end
    std::vector<ObjectRef<Component>> starts;
    std::vector<DestroyRequest> destroys;
    // Emptied buffers of RefreshSubtree and DestroyObject, one per nesting level reached so far.
    std::vector<std::vector<ObjectRef<Component>>> spareBuffers;
    std::vector<std::vector<ObjectRef<SceneObject>>> spareObjectBuffers;
};

LifecycleState& TheLifecycle() {
    // Never destroyed: components freed during exit, after every static, still empty their slots here.
    static auto* state = new LifecycleState;
    return *state;
}

template <class... P, class... A> void Invoke(Component& component, void (Component::*callback)(P...), A... args) {
    try {
        (component.*callback)(args...);
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
    }
}

// A buffer taken from a list of emptied ones for the scope's life and given back empty, keeping its capacity.
template <class T> class SpareBuffer {
public:
    explicit SpareBuffer(std::vector<std::vector<T>>& spares)
        : _spares(spares) {
        if (!spares.empty()) {
            _buffer = std::move(spares.back());
            spares.pop_back();
        }
    }
    ~SpareBuffer() {
        _buffer.clear();
        _spares.push_back(std::move(_buffer));
    }
    SpareBuffer(const SpareBuffer&) = delete;
    SpareBuffer& operator=(const SpareBuffer&) = delete;

    std::vector<T>& operator*() { return _buffer; }
    std::vector<T>* operator->() { return &_buffer; }

private:
    std::vector<std::vector<T>>& _spares;
    std::vector<T> _buffer;
};

} // namespace

template <class Ref> void Lifecycle::CollectComponents(SceneObject& object, std::vector<Ref>& out) {
    for (auto& component : object._components)
        if (component->_callbacks)
            out.emplace_back(component.get());
    for (auto& child : object._children)
        CollectComponents(*child, out);
}

// Only the Transform, always the first component, has none: an object with more components has callbacks, and the
// Transform itself need not be looked at (a bare root is one cache line less to bring in).
bool Lifecycle::HasCallbacks(const SceneObject& object) {
    if (object._components.size() > 1)
        return true;
    for (auto& child : object._children)
        if (HasCallbacks(*child))
            return true;
    return false;
}

void Lifecycle::CollectObjects(SceneObject& object, std::vector<ObjectRef<SceneObject>>& out) {
    out.emplace_back(&object);
    for (auto& child : object._children)
        CollectObjects(*child, out);
}

void Lifecycle::Register(Component& component) {
    if (PlayerLoop::phase() == FramePhase::Idle)
        List(component);
    else
        TheLifecycle().added.emplace_back(&component);
    Reconcile(component);
}

void Lifecycle::List(Component& component) {
    auto& components = TheLifecycle().components;
    component._slot = components.size();
    components.push_back(&component);
}

void Lifecycle::Unlist(Component& component) {
    if (component._slot == unlisted)
        return;
    auto& state = TheLifecycle();
    state.components[component._slot] = nullptr;
    state.emptiedSlots = true;
    component._slot = unlisted;
}

void Lifecycle::Reconcile(Component& component) {
    if (!component._callbacks)
        return;
    ObjectRef<Component> alive(&component);
    SceneObject& owner = *component._owner;
    auto eligible = [&] {
        return !component._destroying && !owner._destroying && owner.activeInHierarchy() && owner.IsLive();
    };
    if (!component._awoken && eligible()) {
        component._awoken = true;
        Invoke(component, &Component::Awake);
        if (!alive)
            return;
    }
    bool wanted = component._awoken && component._enabled && eligible();
    if (wanted && !component._activeAndEnabled) {
        component._activeAndEnabled = true;
        Invoke(component, &Component::OnEnable);
        if (!alive)
            return;
        if (!component._started)
            TheLifecycle().starts.push_back(alive);
    } else if (!wanted && component._activeAndEnabled) {
        component._activeAndEnabled = false;
        Invoke(component, &Component::OnDisable);
        if (!alive)
            return;
    }
    // The engine stops routines when the object goes inactive, not when only the component is disabled.
    if (!owner.activeInHierarchy())
        RoutineScheduler::StopAll(component);
}

// Every SetActive comes here, often each frame (a recycling list shows and hides its slots), so the collected
// handles go to a reused buffer; a toggle from inside a callback takes another one.
void Lifecycle::RefreshSubtree(SceneObject& root) {
    SpareBuffer components(TheLifecycle().spareBuffers);
    CollectComponents(root, *components);
    for (auto& ref : *components)
        if (auto* component = ref.Get())
            Reconcile(*component);
}

void Lifecycle::ScheduleDestroy(Object& object, double delay) {
    if (auto* component = dynamic_cast<Component*>(&object); component && !component->_callbacks)
        throw std::logic_error("Destroy: a Transform can't be destroyed; destroy its SceneObject instead");
    double due = delay > 0.0 ? Time::time() + delay : -std::numeric_limits<double>::infinity();
    TheLifecycle().destroys.push_back({ObjectRef<Object>(&object), due});
}

void Lifecycle::DestroyNow(Object& object) {
    if (object._destroying)
        return;
    if (auto* component = dynamic_cast<Component*>(&object)) {
        if (!component->_callbacks)
            throw std::logic_error("DestroyImmediate: a Transform can't be destroyed; destroy its SceneObject");
        DestroyComponent(*component);
    } else if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        DestroyObject(*sceneObject);
    }
}

void Lifecycle::DestroyNow(SceneObject& object) {
    if (!object._destroying)
        DestroyObject(object);
}

void Lifecycle::DestroyComponent(Component& component) {
    component._destroying = true;
    ObjectRef<Component> alive(&component);
    if (component._activeAndEnabled) {
        component._activeAndEnabled = false;
        Invoke(component, &Component::OnDisable);
        if (!alive)
            return;
    }
    RoutineScheduler::StopAll(component);
    if (component._awoken)
        Invoke(component, &Component::OnDestroy);
    if (!alive)
        return;
    component._owner->RemoveComponent(component);
}

// The object's components, then its children's, depth first: OnDisable for all, then OnDestroy for all.
void Lifecycle::DestroyObject(SceneObject& root) {
    // With no callback to run nothing can intervene: the subtree just goes (most roots of an unloaded scene).
    if (!HasCallbacks(root)) {
        root._destroying = true;
        root.Detach();
        return;
    }
    SpareBuffer objects(TheLifecycle().spareObjectBuffers);
    CollectObjects(root, *objects);
    SpareBuffer components(TheLifecycle().spareBuffers);
    for (auto& ref : *objects) {
        ref->_destroying = true;
        for (auto& component : ref->_components)
            if (component->_callbacks && !component->_destroying) {
                component->_destroying = true;
                components->emplace_back(component.get());
            }
    }
    for (auto& ref : *components) {
        Component* component = ref.Get();
        if (!component || !component->_activeAndEnabled)
            continue;
        component->_activeAndEnabled = false;
        Invoke(*component, &Component::OnDisable);
    }
    for (auto& ref : *components)
        if (auto* component = ref.Get())
            RoutineScheduler::StopAll(*component);
    for (auto& ref : *components) {
        Component* component = ref.Get();
        if (component && component->_awoken)
            Invoke(*component, &Component::OnDestroy);
    }
    if (objects->front())
        objects->front()->Detach();
}

void Lifecycle::RunStarts() {
    auto starts = std::exchange(TheLifecycle().starts, {});
    for (auto& ref : starts) {
        Component* component = ref.Get();
        if (!component || !component->_activeAndEnabled || component->_started)
            continue;
        component->_started = true;
        Invoke(*component, &Component::Start);
    }
}

// Components added during the pass join at the end of the frame, so the list does not grow meanwhile; one freed
// meanwhile has emptied its slot.
template <class Callback> void Lifecycle::DispatchTo(Callback callback) {
    auto& components = TheLifecycle().components;
    const std::size_t count = components.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i];
        if (!component || !component->_activeAndEnabled || !component->_started)
            continue;
        try {
            callback(*component);
        } catch (...) {
            Runtime::Log::Exception(std::current_exception());
        }
    }
}

void Lifecycle::Dispatch(Pass pass) {
    switch (pass) {
    case Pass::FixedUpdate:
        DispatchTo([](Component& component) { component.FixedUpdate(); });
        break;
    case Pass::Update:
        DispatchTo([](Component& component) { component.Update(); });
        break;
    case Pass::LateUpdate:
        DispatchTo([](Component& component) { component.LateUpdate(); });
        break;
    }
}

void Lifecycle::Send(Broadcast message, bool value) {
    std::vector<ObjectRef<Component>> components;
    for (auto& scene : SceneManager::LiveScenes())
        for (auto& root : scene->roots)
            CollectComponents(*root, components);
    for (auto& ref : components) {
        Component* component = ref.Get();
        if (!component || !component->_activeAndEnabled)
            continue;
        switch (message) {
        case Broadcast::Focus:
            Invoke(*component, &Component::OnApplicationFocus, value);
            break;
        case Broadcast::Pause:
            Invoke(*component, &Component::OnApplicationPause, value);
            break;
        case Broadcast::Quit:
            Invoke(*component, &Component::OnApplicationQuit);
            break;
        }
    }
}

// Requests made while this runs (from OnDestroy, say) wait for the next frame's end.
void Lifecycle::ProcessDestroys() {
    auto& state = TheLifecycle();
    auto requests = std::exchange(state.destroys, {});
    std::vector<DestroyRequest> later;
    double now = Time::time();
    for (auto& request : requests) {
        Object* target = request.target.Get();
        if (!target)
            continue;
        if (request.due <= now)
            DestroyNow(*target);
        else
            later.push_back(std::move(request));
    }
    later.insert(later.end(), std::make_move_iterator(state.destroys.begin()),
                 std::make_move_iterator(state.destroys.end()));
    state.destroys = std::move(later);
}

void Lifecycle::MergeAdded() {
    auto& state = TheLifecycle();
    if (state.emptiedSlots) {
        std::erase(state.components, nullptr);
        for (std::size_t i = 0; i < state.components.size(); ++i)
            state.components[i]->_slot = i;
        state.emptiedSlots = false;
    }
    if (state.added.empty())
        return;
    for (auto& ref : state.added)
        if (auto* component = ref.Get())
            List(*component);
    state.added.clear();
}

void Lifecycle::Reset() {
    auto& state = TheLifecycle();
    // A component that outlives the reset must not empty a slot of the next world.
    for (auto* component : state.components)
        if (component)
            component->_slot = unlisted;
    state = LifecycleState{};
}

} // namespace Engine::Detail
