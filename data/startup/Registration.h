#pragma once

namespace Data::Startup {

// Registers the start-up components (content download screen, diagnostics) and the diagnostics' asset for scene and
// template files, with the types of the services they start (build information, connectivity check, download,
// bundles, support, UI). Calling it again does nothing.
void RegisterTypes();

} // namespace Data::Startup
