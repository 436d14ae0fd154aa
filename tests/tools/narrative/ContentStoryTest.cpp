/*
 * Keeps the checked-in stories honest in two ways. One test compiles every script in the story
 * folder and compares the result with the stored JSON. The other loads the first mission's stored
 * JSON, not its script, and plays it to the end once per choice, with a local map standing behind
 * the story's external functions. A script edit therefore needs a recompile before the second test
 * sees it.
 */
#include "tools/narrative/StoryCompiler.h"

#include "platform/narrative/Story.h"
#include "platform/runtime/AtomicFile.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

fs::path StoryFolder() {
    return fs::path(BuildPaths::SourceDir) / "content/story_dialogs";
}

constexpr std::string_view SourceSuffix = ".story.txt";

TEST(ContentStories, EveryScriptCompilesToTheJsonCheckedIn) {
    int scripts = 0;
    for (const auto& entry : fs::directory_iterator(StoryFolder())) {
        const std::string name = entry.path().filename().string();
        if (!name.ends_with(SourceSuffix))
            continue;
        ++scripts;
        SCOPED_TRACE(name);
        // Beside the script, or at the content root for a dialog the "default" package carries.
        const std::string compiledName = name.substr(0, name.size() - SourceSuffix.size()) + ".json";
        const fs::path beside = entry.path().parent_path() / compiledName;
        // A script a.story.txt maps to a.json beside it if that exists, otherwise to a.json one
        // folder up. When neither exists, the upper path is the one compared and named in the
        // failure hint.
        const fs::path compiledFile = fs::exists(beside) ? beside : StoryFolder().parent_path() / compiledName;
        const auto source = Runtime::AtomicFile::ReadAll(entry.path());
        ASSERT_TRUE(source);
        const auto compiled = Tools::Narrative::CompileStory(*source, name);
        ASSERT_TRUE(compiled.Ok()) << compiled.message();
        EXPECT_EQ(Runtime::AtomicFile::ReadAll(compiledFile), compiled.value())
            << "run story-compile " << entry.path() << " " << compiledFile;
    }
    // Without this, a folder with no matching scripts would pass with nothing checked.
    EXPECT_GE(scripts, 1);
}

// Each line of the first mission speaks as a hero the dialog knows, places only known heroes and shows an emotion.
TEST(ContentStories, TheFirstMissionPlaysToItsEndThroughEitherChoiceAndKeepsIt) {
    const auto json = Runtime::AtomicFile::ReadAll(StoryFolder() / "dialog_01_001_mission_before.json");
    ASSERT_TRUE(json);
    const std::vector<std::string> speakers{"Alesha:", "Dobrynya:", "Ilya:"};
    const std::vector<std::string> heroTags{"left_alesha", "right_dobrynya", "right_ilya"};
    // З Н П Р У: angry, neutral, sad, happy, surprised.
    const std::vector<std::string> emotions{"\u0417", "\u041D", "\u041F", "\u0420", "\u0423"};

    // The story and its storage are made anew for each pick, so nothing from the first run leaks
    // into the second.
    for (int pick : {0, 1}) {
        SCOPED_TRACE("choice " + std::to_string(pick));
        auto loaded = Engine::Narrative::Story::Load(*json);
        ASSERT_TRUE(loaded.Ok()) << loaded.message();
        Engine::Narrative::Story& story = *loaded.value();
        std::map<std::string, int> storage;
        story.BindExternalFunction("SetValue", Engine::Narrative::Story::SetFunction(
                                                   [&](const std::string& name, int value) { storage[name] = value; }));
        // operator[] makes an unset name read as 0 and also adds it to the map, so the final
        // comparison would fail on any other name the story reads.
        story.BindExternalFunction(
            "GetValue", Engine::Narrative::Story::GetFunction([&](const std::string& name) { return storage[name]; }));

        int lines = 0, offers = 0;
        std::vector<std::string> placed;
        // The story is over when it can neither continue nor offer choices. The guard stops a
        // story that loops after 100 steps, choices included.
        for (int guard = 0; guard < 100 && (story.canContinue() || !story.currentChoices().empty()); ++guard) {
            if (!story.canContinue()) {
                ASSERT_EQ(story.currentChoices().size(), 2u);
                ++offers;
                story.ChooseChoiceIndex(pick);
                continue;
            }
            const std::string line = story.Continue();
            ++lines;
            SCOPED_TRACE(line);
            EXPECT_TRUE(std::any_of(speakers.begin(), speakers.end(),
                                    [&](const std::string& speaker) { return line.starts_with(speaker); }));
            std::vector<std::string> others;
            // Hero tags are taken out first, so the first tag left over must be the emotion. It
            // only has to start with the letter; more text may follow.
            for (const std::string& tag : story.currentTags()) {
                if (std::find(heroTags.begin(), heroTags.end(), tag) != heroTags.end())
                    placed.push_back(tag);
                else
                    others.push_back(tag);
            }
            ASSERT_FALSE(others.empty());
            EXPECT_TRUE(std::any_of(emotions.begin(), emotions.end(), [&](const std::string& letter) {
                return others[0].starts_with(letter);
            })) << others[0];
        }
        EXPECT_EQ(offers, 1);
        EXPECT_GE(lines, 6);
        EXPECT_FALSE(story.canContinue());
        // Comparing whole lists checks order and count together: a hero placed twice would make
        // the list longer than heroTags.
        EXPECT_EQ(placed, heroTags) << "each hero is placed once, in the order they speak";
        EXPECT_EQ(storage, (std::map<std::string, int>{{"mission_01_001_waited_for_ilya", pick}}));
    }
}

} // namespace
