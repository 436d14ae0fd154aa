#pragma once

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <string>
#include <vector>

namespace Assets::Sources::UI::StoryDialog {

// A story script's source text (data asset "StorylineValues"), for the debug panel's list of its variables.
class StorylineValues : public Engine::DataAsset {
public:
    std::string StoryValues;

    // The names of the script's "VAR name = value" declarations, in order, without the spaces around them. Every
    // "=" is taken to close the latest "VAR".
    std::vector<std::string> GetValues() const;

    HALVO_FIELDS(StorylineValues, HALVO_FIELD(StoryValues, "StoryValues"))
};

} // namespace Assets::Sources::UI::StoryDialog
