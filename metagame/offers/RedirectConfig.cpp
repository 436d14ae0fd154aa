/*
 * Fills the default table of screen redirects and searches it in order for the key that an offer's
 * settings give.
 */
#include "metagame/offers/RedirectConfig.h"

#include <algorithm>

namespace Metagame::Offers {

RedirectConfig::RedirectConfig() {
    using Data::MapScreenState;
    // Titles repeat, so only the second value, the screen key, tells entries apart; a key added
    // twice would leave the later entry unreachable.
    _mappings = {
        {"В кузницу", "Smithy_Hero_Alesha", MapScreenState::Smithy_Hero_Alesha},
        {"В кузницу", "Smithy_Hero_Dobrynya", MapScreenState::Smithy_Hero_Dobrynya},
        {"В кузницу", "Smithy_Hero_Ilya", MapScreenState::Smithy_Hero_Ilya},
        {"В кузницу", "Smithy", MapScreenState::Smithy},
        {"К сундукам", "Chests", MapScreenState::Chests},
        {"В лабораторию", "Laboratory", MapScreenState::Laboratory},
        {"В лабораторию", "Laboratory_Bombs", MapScreenState::Laboratory_Bombs},
        {"В лабораторию", "Laboratory_Potions", MapScreenState::Laboratory_Potions},
        {"В шахту", "Production_Quarry", MapScreenState::Production_Quarry},
    };
}

const RedirectMapping* RedirectConfig::GetRedirect(const OfferConfig& offerConfig) const {
    const std::string& screenKey = offerConfig[_redirectParameterName];
    // Whole keys are compared: "Smithy" passes over the three hero entries and stops at the
    // fourth, while "Smithy_Hero" finds nothing and gives null.
    const auto found = std::find_if(_mappings.begin(), _mappings.end(),
                                    [&](const RedirectMapping& mapping) { return mapping.Match(screenKey); });
    // Points into _mappings, so the result must not outlive this config or a change to that list.
    return found == _mappings.end() ? nullptr : &*found;
}

} // namespace Metagame::Offers
