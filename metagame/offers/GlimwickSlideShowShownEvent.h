#pragma once

namespace Metagame::Offers {

// The cross-promotion's slide show reached its last slide.
struct GlimwickSlideShowShownEvent {};

} // namespace Metagame::Offers
