#pragma once

#include <string>

namespace Engine::Sdk::Ads {

// The error record the mediation SDK hands to its failure callbacks.
struct MediationError {
    int code = 0;
    std::string description;
};

} // namespace Engine::Sdk::Ads
