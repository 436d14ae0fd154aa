#pragma once

#include "core/asyncs/Promise.h"
#include "platform/sdk/billing/PurchaseStatus.h"
#include "services/support/IMessageDialog.h"

#include <string>
#include <vector>

namespace Halvo::Analytics {
class IAnalyticsFacade;
}
namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
}
namespace Metagame {
class GameProgressModel;
}

namespace Metagame::Offers {

// The pieces every real-money purchase of an offer shares: the purchase report and the messages shown around it.
class OfferPurchaseSteps {
public:
    OfferPurchaseSteps() = delete;

    // "buy_item_in_iap_offers" for the store's answer to a purchase of the offer.
    static void ReportPurchase(Halvo::Analytics::IAnalyticsFacade& analytics, const std::string& offerId,
                               Engine::Sdk::Billing::PurchaseStatus status, const GameProgressModel* progress);
    // The message's terms, faded; completes when the dialog closes, at once without a dialog.
    static Halvo::Core::Asyncs::Promise<> ShowMessage(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog,
                                                      Halvo::Support::DialogMessage message);
    // The same, the text term taking the arguments as its parameters "0", "1", …
    static Halvo::Core::Asyncs::Promise<> ShowFormatMessage(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog,
                                                            Halvo::Support::DialogMessage message,
                                                            std::vector<std::string> args);
};

} // namespace Metagame::Offers
