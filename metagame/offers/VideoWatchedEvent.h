#pragma once

namespace Metagame::Offers {

// The cross-promotion's video reached its end or was skipped.
struct VideoWatchedEvent {};

} // namespace Metagame::Offers
