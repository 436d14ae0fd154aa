#pragma once

namespace Metagame::Offers {

// The player applied a vote in the cross-promotion.
struct GlimwickVoteDoneEvent {};

} // namespace Metagame::Offers
