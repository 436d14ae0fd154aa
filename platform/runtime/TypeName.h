#pragma once

#include <string>
#include <typeinfo>

namespace Runtime {

// The full, readable name of a type ("Halvo::Game::Patterns::EventBus"), for messages.
std::string TypeName(const std::type_info& type);

template <class T> std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Runtime
