#pragma once

namespace Data::Root {

// Registers the global data root's components and assets for scene files, with the types of the libraries it
// starts (tables, connectivity check, adverts, notifications, physics). Calling it again does nothing.
void RegisterTypes();

} // namespace Data::Root
