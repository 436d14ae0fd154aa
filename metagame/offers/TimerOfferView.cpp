#include "metagame/offers/TimerOfferView.h"

namespace Metagame::Offers {

void TimerOfferView::Setup(const UserOffer*) {}

} // namespace Metagame::Offers
