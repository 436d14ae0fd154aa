/*
 * Guards access to a held Java object, telling a disposed wrapper, which is a programming error,
 * from a Java null, which fails as Java would.
 */
#include "platform/android/JavaObject.h"

#include <stdexcept>

namespace Engine::Android {

void JavaObject::Dispose() noexcept {
    _ref.Release();
    _disposed = true;
}

std::string JavaObject::className() const {
    return IsNull() ? std::string() : JavaVm::ClassName(*_ref.get());
}

const HostObject& JavaObject::Target(std::string_view action, std::string_view member) const {
    // Tested before null, so that use after Dispose is not reported as a JavaException that
    // callers may handle.
    if (_disposed)
        throw std::logic_error("JavaObject: '" + std::string(member) +
                               "' asked after Dispose; keep the object until its last call");
    if (IsNull())
        throw JavaException("java.lang.NullPointerException: Attempt to " + std::string(action) + " '" +
                            std::string(member) + "' on a null object reference");
    return *_ref.get();
}

} // namespace Engine::Android

namespace Engine::Android::Bridge {

JavaArgument ProxyArgument(std::shared_ptr<JavaProxy> proxy) {
    // Refused early because the argument checks in Call dereference the proxy.
    if (!proxy)
        throw std::invalid_argument("JavaProxy argument is empty; pass a JavaObject() for Java null");
    return proxy;
}

} // namespace Engine::Android::Bridge
