#pragma once

namespace Metagame::Offers {

// The page injection's components.
void RegisterInjectionTypes();

} // namespace Metagame::Offers
