#pragma once

#include "game/presentation/StoryDialogHeroConfig.h"

#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <string>

namespace UI::StoryDialog {

// Authoring data (asset "StoryDialogHeroPrefabConfig"): the hero table and the folder its figure templates are made
// in. Kept with the content for the authors; the game never reads it.
class StoryDialogHeroPrefabConfig : public Engine::DataAsset {
public:
    Engine::ObjectRef<StoryDialogHeroConfig> HeroConfig;
    std::string HeroPrefabsPath = "Assets/UI/StoryDialog/Hero/";

    HALVO_FIELDS(StoryDialogHeroPrefabConfig, HALVO_FIELD(HeroConfig, "HeroConfig"),
                 HALVO_FIELD(HeroPrefabsPath, "HeroPrefabsPath"))
};

} // namespace UI::StoryDialog
