#pragma once

namespace Metagame::Offers {

// The offers controller and the stand-ins of its window, carousel, buttons and reward pop-up.
void RegisterControllerTypes();

} // namespace Metagame::Offers
