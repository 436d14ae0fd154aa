#pragma once

#include "metagame/offers/IOfferCondition.h"

namespace Metagame {
class GameProgressModel;
}

namespace Metagame::Offers {

// "FinishedMission": the story mission named by the value is finished.
class FinishedMissionCondition final : public IOfferCondition {
public:
    explicit FinishedMissionCondition(const GameProgressModel* gameProgress)
        : _gameProgress(gameProgress) {}

    bool CheckOfferCondition(const CheckOfferArgs& e) const override;

private:
    const GameProgressModel* _gameProgress;
};

} // namespace Metagame::Offers
