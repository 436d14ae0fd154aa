#pragma once

#include <string>

namespace Metagame::Offers {

// The offer reports, each with "OfferID" and "Version". One instance for the process.
class OffersAnalytics {
public:
    static OffersAnalytics& instance();

    // A record was created for a newly selected offer.
    void ReportOfferAdded(const std::string& offerId);
    // A page cleared the offer's new mark.
    void ReportOfferSeen(const std::string& offerId);
    // A price button started a purchase.
    void ReportOfferTryComplete(const std::string& offerId);
    // A bought offer left the current offers.
    void ReportOfferComplete(const std::string& offerId);
};

} // namespace Metagame::Offers
