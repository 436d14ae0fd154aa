/*
 * Opens the class on construction, so a missing one fails there, and refuses static reads and
 * calls once the reference has been released.
 */
#include "platform/android/JavaClass.h"

#include <stdexcept>

namespace Engine::Android {

JavaClass::JavaClass(std::string_view className)
    : _name(className)
    , _ref(JavaVm::OpenClass(className)) {}

const HostObject& JavaClass::Target(std::string_view member) const {
    if (!_ref.get())
        throw std::logic_error("JavaClass " + _name + ": '" + std::string(member) +
                               "' asked after Dispose; keep the class until its last call");
    return *_ref.get();
}

} // namespace Engine::Android
