#pragma once

#include "services/cloud/CloudControllerHost.h"

namespace UI::Metagame {

// The purchase message texts; the map screen reads only the purchase error. Implemented by the offers'
// PurchaseMessages settings asset.
class IPurchaseMessages {
public:
    virtual ~IPurchaseMessages() = default;
    virtual Halvo::Cloud::DialogMessage purchaseError() const = 0;
};

} // namespace UI::Metagame
