#pragma once

#include "platform/engine/Component.h"

namespace Metagame::Offers {

// The base of every offer page: the component a page factory copies and hands to the carousel.
class OfferPage : public Engine::Component {};

} // namespace Metagame::Offers
