#pragma once

#include "ui/dialogs/DialogMessage.h"
#include "ui/metagame/IPurchaseMessages.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"
#include "services/support/IMessageDialog.h"

#include <memory>
#include <string_view>

namespace Metagame::Offers {

// The dialog texts of offer purchases. A message whose asset is not set has empty terms.
class PurchaseMessages final : public Engine::DataAsset, public UI::Metagame::IPurchaseMessages {
public:
    static constexpr std::string_view resourcePath = "Offers/PurchaseMessages";

    Halvo::Support::DialogMessage successPurchase() const { return Message(_successPurchase); }
    Halvo::Support::DialogMessage noInternetAccess() const { return Message(_noInternetAccess); }
    Halvo::Support::DialogMessage purchaseError() const override { return Message(_purchaseError); }
    Halvo::Support::DialogMessage noProduct() const { return Message(_noProduct); }
    Halvo::Support::DialogMessage purchaseFailFormat() const { return Message(_purchaseFailFormat); }

    // The messages as the map's UI controller keeps them: a handle that answers empty terms once the asset is gone,
    // so the pop-up never reads a freed asset.
    std::shared_ptr<UI::Metagame::IPurchaseMessages> Handle();

    HALVO_FIELDS(PurchaseMessages, HALVO_FIELD(_successPurchase, "successPurchase"),
                 HALVO_FIELD(_noInternetAccess, "noInternetAccess"), HALVO_FIELD(_purchaseError, "purchaseError"),
                 HALVO_FIELD(_noProduct, "noProduct"), HALVO_FIELD(_purchaseFailFormat, "purchaseFailFormat"))

private:
    static Halvo::Support::DialogMessage Message(const Engine::ObjectRef<UI::Dialogs::DialogMessage>& message) {
        const UI::Dialogs::DialogMessage* asset = message.Get();
        return asset ? asset->message() : Halvo::Support::DialogMessage{};
    }

    Engine::ObjectRef<UI::Dialogs::DialogMessage> _successPurchase;
    Engine::ObjectRef<UI::Dialogs::DialogMessage> _noInternetAccess;
    Engine::ObjectRef<UI::Dialogs::DialogMessage> _purchaseError;
    Engine::ObjectRef<UI::Dialogs::DialogMessage> _noProduct;
    Engine::ObjectRef<UI::Dialogs::DialogMessage> _purchaseFailFormat;
};

} // namespace Metagame::Offers
