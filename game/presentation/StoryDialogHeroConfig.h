#pragma once

#include "game/presentation/HeroInfo.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::StoryDialog {

// The heroes a story's tags can place (data asset "StoryDialogHeroConfig"), searched in this order.
class StoryDialogHeroConfig : public Engine::DataAsset {
public:
    const std::vector<HeroInfo>& HeroInfos() const { return _heroInfos; }
    void SetHeroInfos(std::vector<HeroInfo> heroInfos) { _heroInfos = std::move(heroInfos); }

    HALVO_FIELDS(StoryDialogHeroConfig, HALVO_FIELD(_heroInfos, "_heroInfos"))

private:
    std::vector<HeroInfo> _heroInfos;
};

} // namespace UI::StoryDialog
