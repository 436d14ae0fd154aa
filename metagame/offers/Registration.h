#pragma once

namespace Metagame::Offers {

// Names the offers' components for scene and template files, after those of the libraries below whose types their
// fields name. Call it once at start-up, before any scene loads; calling it again does nothing.
void RegisterTypes();

} // namespace Metagame::Offers
