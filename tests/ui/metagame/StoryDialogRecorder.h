#pragma once

#include "ui/metagame/IStoryDialog.h"

#include "platform/engine/Component.h"
#include "platform/engine/TextAsset.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace DialogTest {

// The story dialog window: notes the stories it plays and keeps the actions of the last one for the test to run.
struct StoryDialogRecorder final : Engine::Component, UI::Metagame::IStoryDialog {
    void StartDialog(const Engine::TextAsset& textAsset, SetStorylineAction setStorylineAction,
                     GetStorylineAction getStorylineAction, std::function<void()> dialogFinishAction,
                     std::function<void()> madeChoise) override {
        started.push_back(textAsset.name());
        set = std::move(setStorylineAction);
        get = std::move(getStorylineAction);
        finish = std::move(dialogFinishAction);
        choice = std::move(madeChoise);
    }
    std::vector<std::string> started;
    SetStorylineAction set;
    GetStorylineAction get;
    std::function<void()> finish;
    std::function<void()> choice;
};

} // namespace DialogTest
