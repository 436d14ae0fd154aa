/*
 * Builds the purchase report and the two message dialogs that offer purchases share. It keeps no
 * state: the caller passes in the analytics facade, the progress and the dialog each time. The
 * message methods are coroutines, so a caller that must wait for the dialog to close has to await
 * them.
 */
#include "metagame/offers/OfferPurchaseSteps.h"

#include "data/analytics/TarvexAnalytics.h"
#include "data/models/ChangeAmountReason.h"
#include "metagame/iap/IAPUtils.h"
#include "platform/localization/LocalizationParams.h"
#include "platform/runtime/Enum.h"
#include "platform/sdk/billing/PurchaseStatus.h"
#include "services/analytics/IAnalyticsFacade.h"
#include "ui/metagame/SimpleDialog.h"

#include <utility>

namespace Metagame::Offers {

void OfferPurchaseSteps::ReportPurchase(Halvo::Analytics::IAnalyticsFacade& analytics, const std::string& offerId,
                                        Engine::Sdk::Billing::PurchaseStatus status,
                                        const GameProgressModel* progress) {
    using Data::TarvexAnalytics;
    using Engine::Sdk::Billing::PurchaseStatus;
    using MetagameTablesData::InventoryItems::ChangeAmountReason;
    // The reason parameter is the same for every outcome. The result is "True" for Success alone
    // and "False" for any other status, while the result reason carries the status itself, so
    // failures can still be told apart.
    analytics.Report(std::string(TarvexAnalytics::BuyItemInOffersEvent))
        ->AddParam(TarvexAnalytics::ReasonParam, Runtime::EnumName(ChangeAmountReason::BuyIAPInStore))
        .AddParam(TarvexAnalytics::OfferItemIDParam, offerId)
        .AddParam(TarvexAnalytics::ResultParam, status == PurchaseStatus::Success ? "True" : "False")
        .AddParam(TarvexAnalytics::ResultReasonParam, ToString(status))
        .AddParam(TarvexAnalytics::MissionIDParam, IAP::IAPUtils::GetLastMissionID(progress))
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

// The message is taken by value because a coroutine keeps its own copy of such parameters; its
// strings can then be moved out whenever the body runs.
Halvo::Core::Asyncs::Promise<> OfferPurchaseSteps::ShowMessage(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog,
                                                               Halvo::Support::DialogMessage message) {
    if (dialog)
        co_await dialog->ShowMessage(std::move(message.title), std::move(message.text), true);
}

Halvo::Core::Asyncs::Promise<>
OfferPurchaseSteps::ShowFormatMessage(UI::Metagame::Windows::MainWindow::SimpleDialog* dialog,
                                      Halvo::Support::DialogMessage message, std::vector<std::string> args) {
    if (!dialog)
        co_return;
    Engine::Localization::LocalizationParams parameters;
    // Names are positions counted from zero: arguments "Sword" and "3" become parameter "0" =
    // "Sword" and parameter "1" = "3". The order of the arguments must therefore match the numbers
    // used in the text term; the title takes none.
    for (std::size_t i = 0; i < args.size(); ++i)
        parameters.SetParameterValue(std::to_string(i), std::move(args[i]));
    co_await dialog->ShowMessage(std::move(message.title),
                                 UI::Metagame::LocalizedString(std::move(message.text), std::move(parameters)), true);
}

} // namespace Metagame::Offers
