/*
 * Demangles a type's name through the C++ ABI library, frees the returned buffer with free, and
 * falls back to the raw name on failure.
 */
#include "platform/runtime/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Runtime {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace Runtime
