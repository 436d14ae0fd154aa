#pragma once

#include "platform/runtime/Result.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Narrative {

// Malformed: the compiled text is not JSON of the form the script compiler writes; the message says where.
enum class StoryStatus { Ok, Malformed };

struct Choice {
    std::string text;
    int index = 0;
};

// A compiled story script played line by line: Continue() produces the next line with its tags; a line followed
// by choices waits for ChooseChoiceIndex, after which the flow goes on with the chosen branch. Runs on the frame
// thread. The first query runs the script up to its first line, so bind the external functions before it. Faults
// met while playing (an unbound external function, arithmetic on a string) are logged and give 0 in place of the
// value; nothing a script does throws.
class Story {
public:
    using SetFunction = std::function<void(const std::string&, int)>;
    using GetFunction = std::function<int(const std::string&)>;

    ~Story();
    Story(const Story&) = delete;
    Story& operator=(const Story&) = delete;

    // The compiled JSON as the script compiler writes it; logs nothing, the caller reports.
    static Runtime::Result<std::unique_ptr<Story>, StoryStatus> Load(std::string_view compiledJson);

    // Binds an external function the script declares; binding a name again replaces the function.
    void BindExternalFunction(const std::string& name, SetFunction fn);
    void BindExternalFunction(const std::string& name, GetFunction fn);

    bool canContinue() const;
    // The next line's text with its trailing newline; empty (and logged) when the story cannot continue.
    std::string Continue();
    // The tags of the line Continue() last returned.
    const std::vector<std::string>& currentTags() const;
    // The choices waiting after that line; empty while the story can continue.
    const std::vector<Choice>& currentChoices() const;
    // Out of range: ignored and logged.
    void ChooseChoiceIndex(int index);

private:
    struct State;
    explicit Story(std::unique_ptr<State> state);

    std::unique_ptr<State> _state;
};

} // namespace Engine::Narrative
