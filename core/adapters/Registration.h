#pragma once

namespace Halvo::Core::Adapters {

// Registers the adapter components that scene and template files place (the animator and sound helpers, the
// one-purpose triggers and randomisers, the engine-event proxies) and the methods files bind to their events, with
// the types of the libraries below. Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Halvo::Core::Adapters
