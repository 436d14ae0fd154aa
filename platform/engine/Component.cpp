/*
 * Ties a component to the object that owns it: name, tag and transform come from that owner, while
 * enabling goes through Lifecycle and routines through RoutineScheduler.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/RoutineScheduler.h"

#include <stdexcept>

namespace Engine {

Component::Component()
    : _owner(Detail::ComponentConstruction::Take()) {
    // The owner has to be set up before the constructor runs; a component constructed without one
    // stops here, so the accessors can use _owner unchecked.
    if (!_owner)
        throw std::logic_error("Component: create components with SceneObject::AddComponent<T>()");
}

Component::~Component() {
    Detail::Lifecycle::Unlist(*this);
}

Transform& Component::transform() const {
    return _owner->transform();
}

const std::string& Component::name() const {
    return _owner->name();
}

void Component::SetName(std::string name) {
    _owner->SetName(std::move(name));
}

const std::string& Component::tag() const {
    return _owner->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return _owner->CompareTag(tag);
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled)
        return;
    // Stored first, since Reconcile gets only the component and has to find the new flag there.
    _enabled = enabled;
    Detail::Lifecycle::Reconcile(*this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    return Detail::RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) {
    Detail::RoutineScheduler::Stop(*this, routine);
}

void Component::StopAllCoroutines() {
    Detail::RoutineScheduler::StopAll(*this);
}

} // namespace Engine
