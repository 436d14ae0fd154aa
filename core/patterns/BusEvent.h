#pragma once

#include "platform/runtime/Delegate.h"

namespace Halvo::Game::Patterns {

// A bus listener for events of type T. Equal listeners name the same target object and method (delegate identity).
template <class T> using BusEvent = Runtime::Delegate<void(const T&)>;

} // namespace Halvo::Game::Patterns
