#pragma once

#include "platform/engine/TextAsset.h"

#include <cstdint>
#include <functional>
#include <string>

namespace UI::Metagame {

// The story dialog window as the map screen starts it. Implemented by the battle presentation's story dialog;
// until it exists, tests stand in for it.
class IStoryDialog {
public:
    using SetStorylineAction = std::function<void(const std::string& valueName, std::int32_t value)>;
    using GetStorylineAction = std::function<std::int32_t(const std::string& valueName)>;

    virtual ~IStoryDialog() = default;
    // Plays the compiled story of the asset; its "SetValue" and "GetValue" call the two value functions, the
    // choice action runs on each choice the player makes and the finish action when the dialog ends.
    virtual void StartDialog(const Engine::TextAsset& textAsset, SetStorylineAction setStorylineAction,
                             GetStorylineAction getStorylineAction, std::function<void()> dialogFinishAction,
                             std::function<void()> madeChoise) = 0;
};

} // namespace UI::Metagame
