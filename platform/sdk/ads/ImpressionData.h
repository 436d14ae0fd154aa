#pragma once

#include <optional>
#include <string>

namespace Engine::Sdk::Ads {

// What the SDK tells about one shown advert. Revenue is absent when the network did not report one.
struct ImpressionData {
    std::string adUnit;
    std::string adNetwork;
    std::string placement;
    std::optional<double> revenue;
    std::string precision;
    // Every value the network sent, as one text.
    std::string allData;

    std::string ToString() const;
};

} // namespace Engine::Sdk::Ads
