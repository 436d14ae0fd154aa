#pragma once

#include "metagame/offers/IOfferCondition.h"

namespace Metagame {
struct GameTournamentModel;
}

namespace Metagame::Inventory {
class Inventory;
}

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

// "CheckTournamentPlayerHelper": the tournament week names a helper of the helper table whose rarity is the value.
class TournamentPlayerHelperCondition final : public IOfferCondition {
public:
    TournamentPlayerHelperCondition(const MetagameTablesData::MetagameData* metagameData,
                                    const Inventory::Inventory* inventory,
                                    const GameTournamentModel* gameTournamentModel)
        : _metagameData(metagameData)
        , _inventory(inventory)
        , _gameTournamentModel(gameTournamentModel) {}

    bool CheckOfferCondition(const CheckOfferArgs& e) const override;

private:
    const MetagameTablesData::MetagameData* _metagameData;
    // Kept with the other sources; the check reads only the tournament week and the helper table.
    [[maybe_unused]] const Inventory::Inventory* _inventory;
    const GameTournamentModel* _gameTournamentModel;
};

} // namespace Metagame::Offers
