/*
 * Counts a reference when a non-empty object is taken and uncounts it once on release; a move
 * leaves the source empty, so the count stays as it was.
 */
#include "platform/android/JavaRef.h"

namespace Engine::Android {

JavaRef::JavaRef(std::shared_ptr<HostObject> object)
    : _object(std::move(object)) {
    if (_object)
        JavaVm::CountReference(+1);
}

JavaRef::JavaRef(JavaRef&& other) noexcept
    : _object(std::move(other._object)) {}

JavaRef& JavaRef::operator=(JavaRef&& other) noexcept {
    if (this != &other) {
        Release();
        _object = std::move(other._object);
    }
    return *this;
}

void JavaRef::Release() noexcept {
    if (_object) {
        _object.reset();
        JavaVm::CountReference(-1);
    }
}

} // namespace Engine::Android
