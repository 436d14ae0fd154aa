/*
 * Formats an impression for reading, writing "none" for absent revenue to keep it distinct from
 * zero, and leaving out allData.
 */
#include "platform/sdk/ads/ImpressionData.h"

#include <sstream>

namespace Engine::Sdk::Ads {

std::string ImpressionData::ToString() const {
    std::ostringstream text;
    text << "ImpressionData{adUnit=" << adUnit << ", adNetwork=" << adNetwork << ", placement=" << placement
         << ", revenue=";
    if (revenue)
        text << *revenue;
    else
        text << "none";
    text << ", precision=" << precision << "}";
    return text.str();
}

} // namespace Engine::Sdk::Ads
