#pragma once

#include "metagame/offers/OfferConfig.h"
#include "metagame/offers/RedirectMapping.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers {

// Maps an offer's redirect setting (the config key `_redirectParameterName`) to a map screen.
class RedirectConfig final : public Engine::DataAsset {
public:
    static constexpr std::string_view resourcePath = "Offers/RedirectConfig";

    // Starts with the nine mappings of the smithy, chests, laboratory and quarry screens.
    RedirectConfig();

    const std::string& redirectParameterName() const { return _redirectParameterName; }
    const std::vector<RedirectMapping>& mappings() const { return _mappings; }
    // The first mapping whose key is the config's value for the redirect key, or null.
    const RedirectMapping* GetRedirect(const OfferConfig& offerConfig) const;

    HALVO_FIELDS(RedirectConfig, HALVO_FIELD(_redirectParameterName, "_redirectParameterName"),
                 HALVO_FIELD(_mappings, "_mappings"))

private:
    std::string _redirectParameterName = "Redirect";
    std::vector<RedirectMapping> _mappings;
};

} // namespace Metagame::Offers
