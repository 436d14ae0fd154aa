#pragma once

#include "game/presentation/StoryDialogSide.h"

#include "platform/runtime/Record.h"

#include <string>

namespace UI::StoryDialog {

// One hero a line's tag can place: the tag, the speaker name its lines carry and the templates of its figure.
struct HeroInfo {
    std::string TagSide;
    // While the hero stands on a side, the side's name: it finds the speaker and is cut from bubble texts.
    std::string HeroStartDialog;
    // The side figure (a SideDialogHero) and the body placed inside it (a DialogHero).
    std::string HeroProtoName;
    std::string BaseHeroProtoName;
    StoryDialogSide Side = StoryDialogSide::Left;
    // The content package holding both templates; empty: the side's name changes but no figure shows.
    std::string AssetBundle;

    HALVO_FIELDS(HeroInfo, HALVO_FIELD(TagSide, "TagSide"), HALVO_FIELD(HeroStartDialog, "HeroStartDialog"),
                 HALVO_FIELD(HeroProtoName, "HeroProtoName"), HALVO_FIELD(BaseHeroProtoName, "BaseHeroProtoName"),
                 HALVO_FIELD(Side, "Side"), HALVO_FIELD(AssetBundle, "AssetBundle"))
};

} // namespace UI::StoryDialog
