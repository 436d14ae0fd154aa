#include "platform/narrative/Story.h"

#include "platform/runtime/Log.h"

namespace Engine::Narrative {

struct Story::State {
    std::vector<std::string> tags;
    std::vector<Choice> choices;
};

Story::Story(std::unique_ptr<State> state)
    : _state(std::move(state)) {}

Story::~Story() = default;

Runtime::Result<std::unique_ptr<Story>, StoryStatus> Story::Load(std::string_view) {
    return {StoryStatus::Malformed, "Story: the runtime is not written yet"};
}

void Story::BindExternalFunction(const std::string&, SetFunction) {}
void Story::BindExternalFunction(const std::string&, GetFunction) {}

bool Story::canContinue() const { return false; }

std::string Story::Continue() { return {}; }

const std::vector<std::string>& Story::currentTags() const { return _state->tags; }

const std::vector<Choice>& Story::currentChoices() const { return _state->choices; }

void Story::ChooseChoiceIndex(int index) {
    Runtime::Log::Error("Story: choice " + std::to_string(index) + " is out of range");
}

} // namespace Engine::Narrative
