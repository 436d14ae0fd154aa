#pragma once

#include "data/tables/DialogSheetInfo.h"
#include "data/tables/ReplacementTextTag.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Metagame::MetagameTablesData {

// The story-dialog import: where the dialog scripts go, the dialog spreadsheet and its sheets, and the text tags
// replaced in the dialog texts. Authoring only; the game never reads it.
class DocConfig : public Engine::DataAsset {
public:
    std::string DialogScriptPath;
    std::string TableUrl;
    std::vector<DialogSheetInfo> DialogSheetInfos;
    std::vector<ReplacementTextTag> ReplacementTextTags;
    std::vector<ReplacementTextTag> PostProcessReplacementTextTags;
    // The narrative-script source asset that declares the storyline variables. Its type belongs to the story
    // dialogs above this layer, so the reference names it: {"asset": ..., "type": ...}.
    Engine::ObjectRef<Engine::Object> StorylineValues;

    HALVO_FIELDS(DocConfig, HALVO_FIELD(DialogScriptPath, "DialogScriptPath"), HALVO_FIELD(TableUrl, "TableUrl"),
                 HALVO_FIELD(DialogSheetInfos, "DialogSheetInfos"),
                 HALVO_FIELD(ReplacementTextTags, "ReplacementTextTags"),
                 HALVO_FIELD(PostProcessReplacementTextTags, "PostProcessReplacementTextTags"),
                 HALVO_FIELD(StorylineValues, "StorylineValues"))
};

} // namespace Metagame::MetagameTablesData
