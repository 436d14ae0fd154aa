/*
 * Wraps the message asset in a shared object that refers to it without keeping it alive, and looks
 * it up again at each purchaseError() call.
 */
#include "metagame/offers/PurchaseMessages.h"

namespace Metagame::Offers {

namespace {

class PurchaseMessagesHandle final : public UI::Metagame::IPurchaseMessages {
public:
    explicit PurchaseMessagesHandle(PurchaseMessages* messages)
        : _messages(messages) {}

    Halvo::Support::DialogMessage purchaseError() const override {
        const PurchaseMessages* messages = _messages.Get();
        return messages ? messages->purchaseError() : Halvo::Support::DialogMessage{};
    }

private:
    Engine::ObjectRef<PurchaseMessages> _messages;
};

} // namespace

std::shared_ptr<UI::Metagame::IPurchaseMessages> PurchaseMessages::Handle() {
    // Each call makes a separate handle on this same asset.
    return std::make_shared<PurchaseMessagesHandle>(this);
}

} // namespace Metagame::Offers
