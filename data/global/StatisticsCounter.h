#pragma once

#include "data/global/RecomendationType.h"

#include <cstdint>

namespace Game::Statistics {

// How often one kind of mission end came, for the subscription recommendation.
struct StatisticsCounter {
    RecomendationType RecomendatioType = RecomendationType::WinRecomendation;
    std::int32_t Count = 0;
};

} // namespace Game::Statistics
