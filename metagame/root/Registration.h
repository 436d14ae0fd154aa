#pragma once

namespace Metagame::Root {

// Registers the map-scene root for scene files, with the types of the map view and the loading scene it works
// with. Calling it again does nothing.
void RegisterTypes();

} // namespace Metagame::Root
