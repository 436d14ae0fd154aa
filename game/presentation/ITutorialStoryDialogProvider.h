#pragma once

#include <functional>

namespace UI::StoryDialog {

// What the tutorial hooks into on the story dialog: one callback each when choices appear and when one is made.
// Setting a hook replaces the last one; an empty one clears it.
class ITutorialStoryDialogProvider {
public:
    virtual ~ITutorialStoryDialogProvider() = default;
    virtual void SetHasChoiceCheckAction(std::function<void()> action) = 0;
    virtual void SetMadeChoiceCheckAction(std::function<void()> action) = 0;
};

} // namespace UI::StoryDialog
