#pragma once

#include "core/asyncs/Promise.h"
#include "core/patterns/IInject.h"
#include "data/analytics/AdvertisingType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "services/ads/AdsShowResult.h"
#include "services/support/IMessageDialog.h"

namespace Halvo::Core {
class CheckInternetConfig;
}
namespace UI::Dialogs {
class Fader;
}
namespace UI::Metagame::Windows::MainWindow {
class SimpleDialog;
}

namespace Metagame::Offers {

// Shows a rewarded advert for an offer page: the fader covers the advert and the message after it, and the
// advert's start and end are reported.
class AdsController
    : public Engine::Component,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Dialogs::Fader*>,
      public Halvo::Game::Patterns::Injectors::IInject<UI::Metagame::Windows::MainWindow::SimpleDialog*> {
public:
    AdsController();
    ~AdsController() override;

    void Inject(UI::Dialogs::Fader* fader) override;
    void Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) override;

    // The advert's result once the player has dismissed its message (Finished shows none).
    virtual Halvo::Core::Asyncs::Promise<Halvo::Ads::AdsShowResult> ShowAd(Data::AdvertisingType type);
    // The message of a result: none for Finished, the no-internet or skipped one, else the error one.
    Halvo::Core::Asyncs::Promise<> ShowUserMessage(Halvo::Ads::AdsShowResult result);
    // In the shared message dialog without a fade, until the player dismisses it.
    Halvo::Core::Asyncs::Promise<> ShowMessage(Halvo::Support::DialogMessage message);

    // Scene values.
    void SetCheckInternet(Halvo::Core::CheckInternetConfig* checkInternet);
    void SetMessages(Halvo::Support::DialogMessage noInternet, Halvo::Support::DialogMessage adsError,
                     Halvo::Support::DialogMessage adsSkipped);

    HALVO_FIELDS(AdsController, HALVO_FIELD(_checkInternet, "_checkInternet"),
                 HALVO_FIELD(_noInternetMessage, "_noInternetMessage"),
                 HALVO_FIELD(_adsErrorMessage, "_adsErrorMessage"),
                 HALVO_FIELD(_adsSkippedMessage, "_adsSkippedMessage"), HALVO_FIELD(_simpleDialog, "_simpleDialog"),
                 HALVO_FIELD(_fader, "_fader"))

private:
    Engine::ObjectRef<Halvo::Core::CheckInternetConfig> _checkInternet;
    Halvo::Support::DialogMessage _noInternetMessage;
    Halvo::Support::DialogMessage _adsErrorMessage;
    Halvo::Support::DialogMessage _adsSkippedMessage;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::SimpleDialog> _simpleDialog;
    Engine::ObjectRef<UI::Dialogs::Fader> _fader;
};

} // namespace Metagame::Offers
