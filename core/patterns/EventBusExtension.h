#pragma once

#include "core/patterns/IEventBus.h"

// The bus operations under the default (empty) event id.
namespace Halvo::Game::Patterns::EventBusExtension {

template <class T> void Subscribe(IEventBus& eventBus, const BusEvent<T>& listener) {
    eventBus.Subscribe<T>("", listener);
}
template <class T> void UnSubscribe(IEventBus& eventBus, const BusEvent<T>& listener) {
    eventBus.UnSubscribe<T>("", listener);
}
template <class T> void Send(IEventBus& eventBus, const T& e) {
    eventBus.Send<T>("", e);
}

} // namespace Halvo::Game::Patterns::EventBusExtension
