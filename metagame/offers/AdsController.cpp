#include "metagame/offers/AdsController.h"

#include "core/connectivity/CheckInternetConfig.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

namespace Metagame::Offers {

AdsController::AdsController() = default;
AdsController::~AdsController() = default;

void AdsController::Inject(UI::Dialogs::Fader* fader) { _fader = fader; }

void AdsController::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) {
    _simpleDialog = simpleDialog;
}

Halvo::Core::Asyncs::Promise<Halvo::Ads::AdsShowResult> AdsController::ShowAd(Data::AdvertisingType) {
    Halvo::Core::Asyncs::Promise<Halvo::Ads::AdsShowResult> result;
    result.SetResult(Halvo::Ads::AdsShowResult::NotSupported);
    return result;
}

} // namespace Metagame::Offers
