/*
 * Scales a chest's herbage and metal bounds by the matching research, through one shared helper;
 * the stored values are never changed.
 */
#include "data/tables/ChestData.h"

namespace Metagame::MetagameTablesData::Chests {

std::int32_t ChestData::Scaled(std::int32_t value, Laboratory::ResearchType researchType) const {
    // Without a model the bound comes back as stored: 100 stays 100. This also keeps the call
    // below from using a null pointer.
    if (_researchModel == nullptr) {
        return value;
    }
    return _researchModel->ModifyValue(researchType, static_cast<float>(value));
}

std::int32_t ChestData::GetMinHerbage() const {
    return Scaled(_minHerbage, Laboratory::ResearchType::HerbageResearch);
}

std::int32_t ChestData::GetMaxHerbage() const {
    return Scaled(_maxHerbage, Laboratory::ResearchType::HerbageResearch);
}

std::int32_t ChestData::GetMinMetal() const {
    return Scaled(_minMetal, Laboratory::ResearchType::MetalResearch);
}

std::int32_t ChestData::GetMaxMetal() const {
    return Scaled(_maxMetal, Laboratory::ResearchType::MetalResearch);
}

} // namespace Metagame::MetagameTablesData::Chests
