/*
 * Asks the map's checkers whether a fixed price is affordable. Init must run before Check, because
 * it both finds the helper and builds the price from the authored fields.
 */
#pragma once

#include "data/models/CurrencyType.h"
#include "data/models/Price.h"
#include "game/tutorial/ITutorialHelper.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <cstdint>

namespace Game::Tutorial {

// True while the player can pay `_count` of `_currencyType`, or with `_invert` while they cannot.
class HasCurrencyChecker : public RefreshTutorialChecker {
public:
    bool Check() override {
        const ITutorialCheckers* checkers = CheckersOf(_respondent);
        // With `_invert`, an unaffordable price gives false != true, hence true; without checkers
        // the answer is false either way.
        return checkers && checkers->HasCurrency(_price) != _invert;
    }

    HALVO_FIELDS_DERIVED(HasCurrencyChecker, RefreshTutorialChecker, HALVO_FIELD(_currencyType, "_currencyType"),
                         HALVO_FIELD(_count, "_count"), HALVO_FIELD(_invert, "_invert"))

protected:
    void Init() override {
        _respondent = GetComponentInParent<ITutorialHelper>();
        // Built once here, so a later change to `_currencyType` or `_count` does not reach Check
        // until Init runs again.
        _price = Metagame::Price(Metagame::PriceCurrency(_currencyType, _count));
    }

private:
    Metagame::CurrencyType _currencyType{};
    std::int32_t _count = 0;
    bool _invert = false;
    Engine::ObjectRef<ITutorialHelper> _respondent;
    Metagame::Price _price;
};

} // namespace Game::Tutorial
