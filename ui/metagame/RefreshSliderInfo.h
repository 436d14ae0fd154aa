#pragma once

#include "data/views/BaseRefreshInfo.h"

#include <cstdint>
#include <string>
#include <utility>

namespace UI::Metagame {

// Progress for a bar view. LevelChange: a level-up happened since the last record, so the bar wraps. MaxValue: the
// last level is reached.
class RefreshSliderInfo : public ::Metagame::BaseRefreshInfo {
public:
    // Note the order: levelChange before maxValue.
    RefreshSliderInfo(std::string id, std::int32_t itemType, float value, float valueMax, bool levelChange,
                      bool maxValue)
        : ItemID(std::move(id))
        , ItemType(itemType)
        , Value(value)
        , ValueMax(valueMax)
        , MaxValue(maxValue)
        , LevelChange(levelChange) {}

    std::string ItemID;
    std::int32_t ItemType;
    float Value;
    float ValueMax;
    bool MaxValue;
    bool LevelChange;
};

} // namespace UI::Metagame
