#pragma once

#include "metagame/offers/IOfferCondition.h"

namespace Metagame::Offers {

// Answers the same whatever it is asked: true for the empty condition name, false for names nobody registered.
class ConstCondition final : public IOfferCondition {
public:
    explicit ConstCondition(bool value)
        : _value(value) {}

    bool CheckOfferCondition(const CheckOfferArgs&) const override { return _value; }

private:
    bool _value;
};

} // namespace Metagame::Offers
