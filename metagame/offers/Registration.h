#pragma once

namespace Metagame::Offers {

// Names the offers' tables, records, message assets and components for scene, template and asset files, after
// those of the libraries below whose types their fields name. Calling it again does nothing.
void RegisterTypes();

} // namespace Metagame::Offers
