#pragma once

namespace Metagame::Offers {

// Names the offers' table, record and message assets (and the components of the offers) for scene and asset
// files; calls the dialogs' and the tables' first. Calling it again does nothing.
void RegisterTypes();

} // namespace Metagame::Offers
