/*
 * Compiles short scripts, loads the result and plays it, comparing lines, tags and choices with
 * the expected ones. Play reads lines until canContinue() turns false, then picks a choice, and
 * repeats. Storage binds external functions and records their calls. Faults in a running script
 * must show up in the log while the play carries on or ends in order, whereas malformed compiled
 * text is refused by Story::Load with the path to the bad element.
 */
#include "platform/narrative/Story.h"

#include "platform/runtime/Log.h"
#include "tools/narrative/StoryCompiler.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

using namespace Engine::Narrative;

namespace {

// A failure in the compiler or the loader is reported here with its message. The null result lets
// the test stop with its own ASSERT_TRUE, which gtest does not allow in a function that returns a
// value.
std::unique_ptr<Story> Compiled(const std::string& source) {
    const auto compiled = Tools::Narrative::CompileStory(source, "test.story");
    EXPECT_TRUE(compiled.Ok()) << compiled.message();
    if (!compiled.Ok())
        return nullptr;
    auto story = Story::Load(compiled.value());
    EXPECT_TRUE(story.Ok()) << story.message();
    return story.Ok() ? std::move(story).value() : nullptr;
}

// What the story shows, one entry per line ("text #tag #tag") or offer of choices ("? a / b"), choosing `picks` in
// turn; it stops where no pick is left or nothing more comes.
std::vector<std::string> Play(Story& story, const std::vector<int>& picks = {}) {
    std::vector<std::string> shown;
    for (std::size_t next = 0; shown.size() < 100;) {
        while (story.canContinue()) {
            std::string line = story.Continue();
            // The line break is checked and then taken off, so that tags can be appended and the
            // cases can list lines without it.
            EXPECT_TRUE(line.ends_with('\n')) << line;
            line.pop_back();
            for (const auto& tag : story.currentTags())
                line += " #" + tag;
            shown.push_back(line);
        }
        const auto& choices = story.currentChoices();
        if (choices.empty())
            break;
        std::string offer = "?";
        for (const Choice& choice : choices) {
            // An index must be the position in the current offer, even when used or hidden choices
            // were left out before it, because picks go straight to ChooseChoiceIndex.
            EXPECT_EQ(choice.index, &choice - choices.data());
            offer += (choice.index == 0 ? " " : " / ") + choice.text;
        }
        shown.push_back(offer);
        // The offer is recorded before this check, so a case without picks can still end on its
        // open choices, as "? Shown / Both hold" does.
        if (next == picks.size())
            break;
        story.ChooseChoiceIndex(picks[next++]);
    }
    return shown;
}

struct Case {
    const char* name;
    const char* source;
    // Indices into the choices as offered at that moment, not as written. With {0, 0, 1} in the
    // hub script, the first 0 is Once, the second is Again because Once is gone, and 1 is Leave.
    std::vector<int> picks;
    std::vector<std::string> shown;
};

class StoryFlowTest : public testing::TestWithParam<Case> {};

TEST_P(StoryFlowTest, ShowsTheLinesTagsAndChoicesInOrder) {
    const Case& c = GetParam();
    auto story = Compiled(c.source);
    ASSERT_TRUE(story);
    EXPECT_EQ(Play(*story, c.picks), c.shown);
    // This holds at an open offer too: waiting choices do not count as something to continue.
    EXPECT_FALSE(story->canContinue());
}

// Text in brackets shows only in the offer: "Yes [please] now" is offered as "Yes please" and
// shown as "Yes now", and a choice that is all brackets adds no line. The number of marks gives
// the depth, so "--" joins the inner choices and "-" the outer ones. In the gather case picking B
// sets n to 2 and the gather makes it 20. In the globals case n starts at 2, so n * 3 - 1 gives 5,
// and n - 5 then leaves -3 for the negative branch.
const Case FlowCases[] = {
    {"LinesAndTags",
     "Alesha: Hi there!   #left_alesha  #Радость\n"
     "\n"
     "// a note for the writers\n"
     "  Dobrynya: Hello.\n",
     {},
     {"Alesha: Hi there! #left_alesha #Радость", "Dobrynya: Hello."}},
    {"FirstChoiceThenJoin",
     "Start\n"
     "* Yes [please] now #yes\n"
     "  Inside yes\n"
     "* [No]\n"
     "  Inside no\n"
     "- Joined\n"
     "After\n",
     {0},
     {"Start", "? Yes please / No", "Yes now #yes", "Inside yes", "Joined", "After"}},
    {"SecondChoiceThenJoin",
     "Start\n"
     "* Yes [please] now\n"
     "  Inside yes\n"
     "* [No]\n"
     "  Inside no\n"
     "- Joined\n",
     {1},
     {"Start", "? Yes please / No", "Inside no", "Joined"}},
    {"NestedChoicesJoinAtTheirOwnDepth",
     "* [Outer]\n"
     "  ** [Inner A]\n"
     "     In A\n"
     "  ** [Inner B]\n"
     "  -- Inner joined\n"
     "  Still outer\n"
     "* [Other]\n"
     "- Outer joined\n",
     {0, 1},
     {"? Outer / Other", "? Inner A / Inner B", "Inner joined", "Still outer", "Outer joined"}},
    {"AGatherCanRunAStatement",
     "VAR n = 0\n"
     "* [A]\n"
     "  ~ n = 1\n"
     "* [B]\n"
     "  ~ n = 2\n"
     "- ~ n = n * 10\n"
     "Got {n}\n",
     {1},
     {"? A / B", "Got 20"}},
    {"AChoicesContentRunsToTheNextChoice",
     "* [A]\n"
     "  Chose A\n"
     "* [B]\n",
     {0},
     {"? A / B", "Chose A"}},
    {"KnotsAndDiverts",
     "Root\n"
     "-> second\n"
     "Never shown\n"
     "=== first ===\n"
     "In first -> END\n"
     "=== second ===\n"
     "In second\n"
     "* [Go first] -> first\n",
     {0},
     {"Root", "In second", "? Go first", "In first"}},
    {"OnceOnlyChoicesGoAndStickyOnesStay",
     "-> hub\n"
     "=== hub ===\n"
     "* [Once] -> hub\n"
     "+ [Again] -> hub\n"
     "* [Leave]\n"
     "  Bye\n",
     {0, 0, 1},
     {"? Once / Again / Leave", "? Again / Leave", "? Again / Leave", "Bye"}},
    {"GlobalsInlineValuesAndConditions",
     "VAR n = 2\n"
     "VAR hero = \"Ilya\"\n"
     "VAR ready = true\n"
     "{n * 3 - 1} {hero} {ready}\n"
     "{n > 1 and not (n == 3): big | small} one\n"
     "~ n = n - 5\n"
     "{n > 10: never shown}\n"
     "{ n >= 0:\n"
     "  Not this\n"
     "- else:\n"
     "  Negative {n}\n"
     "  { hero == \"Ilya\":\n"
     "    Nested {hero}\n"
     "  }\n"
     "}\n"
     "* {ready} [Shown]\n"
     "* {n > 0} [Hidden]\n"
     "* {ready} {n < 0} [Both hold]\n",
     {},
     {"5 Ilya true", "big one", "Negative -3", "Nested Ilya", "? Shown / Both hold"}},
    {"ChoiceWhoseConditionsAllFailIsPassedBy",
     "VAR n = 0\n"
     "* {n > 0} [Hidden]\n"
     "- After\n",
     {},
     {"After"}},
    {"EscapedCharactersStayText", "Price \\#1 \\{not a value\\} a\\\\b\n", {}, {"Price #1 {not a value} a\\b"}},
};

// The case name becomes part of the test name, so it has to be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Scripts, StoryFlowTest, testing::ValuesIn(FlowCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoryExpressions, OperatorsOverIntegersTruthValuesAndStrings) {
    // "7 - 2 - 1" is 4 only when read from the left; from the right it would be 6. "not" binds
    // tighter than "or", since not (true or true) would be false. "0 or 2" gives true, not 2,
    // while true counts as 1 in a sum. A string never equals a number in the "1" case, as nothing
    // is converted. The last case reaches the smallest 32-bit integer by subtraction, because
    // 2147483648 alone is one more than such an integer holds.
    const std::pair<const char*, const char*> cases[] = {
        {"1 + 2 * 3", "7"},           {"(1 + 2) * 3", "9"},       {"-2 - -3", "1"},
        {"7 - 2 - 1", "4"},           {"- (2 + 1)", "-3"},        {"3 == 3", "true"},
        {"3 != 3", "false"},          {"2 < 3", "true"},          {"3 > 3", "false"},
        {"2 <= 2", "true"},           {"2 >= 3", "false"},        {"1 and 0", "false"},
        {"0 or 2", "true"},           {"not 0", "true"},          {"not true or true", "true"},
        {"1 < 2 and 3 < 2", "false"}, {"\"a\" == \"a\"", "true"}, {"\"a\" != \"b\"", "true"},
        {"\"1\" == 1", "false"},      {"true + true", "2"},       {"-2147483647 - 1", "-2147483648"},
    };
    for (const auto& [expression, value] : cases) {
        SCOPED_TRACE(expression);
        // Braces make the expression an inline value, so its result can be read as the text of one
        // line.
        auto story = Compiled(std::string("{") + expression + "}\n");
        ASSERT_TRUE(story);
        EXPECT_EQ(story->Continue(), std::string(value) + "\n");
    }
}

// Plays the game's side of the external functions: it holds the values and notes each call in
// order.
struct Storage {
    std::map<std::string, int> values;
    std::vector<std::string> calls;

    // Both callbacks keep a pointer to this object, so it must stay alive and in place for as long
    // as the story is played.
    void Bind(Story& story) {
        story.BindExternalFunction("SetValue", Story::SetFunction([this](const std::string& name, int value) {
                                       calls.push_back("set " + name + " " + std::to_string(value));
                                       values[name] = value;
                                   }));
        story.BindExternalFunction("GetValue", Story::GetFunction([this](const std::string& name) {
                                       calls.push_back("get " + name);
                                       // Indexing the map adds a missing name with the value 0, so
                                       // a value that was not set reads as zero.
                                       return values[name];
                                   }));
    }
};

// The script copies the stored value into its own gold once and later stores gold + 1 without
// changing that copy. The last line asks the game again, so it can show the new number only if the
// write arrived.
constexpr const char* StorageScript = "EXTERNAL SetValue(name, value)\n"
                                      "EXTERNAL GetValue(name)\n"
                                      "VAR gold = 0\n"
                                      "~ gold = GetValue(\"gold\")\n"
                                      "You have {gold}.\n"
                                      "* [Take one]\n"
                                      "  ~ SetValue(\"gold\", gold + 1)\n"
                                      "- Now {GetValue(\"gold\")}.\n";

TEST(StoryExternals, BoundFunctionsReadAndWriteTheGamesValuesInScriptOrder) {
    auto story = Compiled(StorageScript);
    ASSERT_TRUE(story);
    Storage storage;
    storage.values["gold"] = 5;
    storage.Bind(*story);

    EXPECT_EQ(Play(*story, {0}), (std::vector<std::string>{"You have 5.", "? Take one", "Now 6."}));
    // The exact list also shows that no call is repeated: evaluating a line twice would add
    // another "get gold".
    EXPECT_EQ(storage.calls, (std::vector<std::string>{"get gold", "set gold 6", "get gold"}));
}

TEST(StoryExternals, AnUnboundFunctionIsALoggedErrorAndGivesZero) {
    auto story = Compiled(StorageScript);
    ASSERT_TRUE(story);
    Runtime::LogCapture log;
    // Binding a name that the script does not declare is accepted, and the two it does declare
    // stay unbound.
    story->BindExternalFunction("Unused", Story::GetFunction([](const std::string&) { return 1; }));

    // The unbound GetValue gives 0 both times and the unbound SetValue does nothing, yet each line
    // and the choice still appear.
    EXPECT_EQ(Play(*story, {0}), (std::vector<std::string>{"You have 0.", "? Take one", "Now 0."}));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "'GetValue' is not bound"));
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "'SetValue' is not bound"));
}

TEST(StoryFaults, ScriptFaultsAreLoggedAndThePlayGoesOn) {
    struct Fault {
        const char* source;
        const char* shown;
        const char* logged;
    };
    // A failed operation gives a plain result of its own kind: 0 for arithmetic, false for a
    // comparison, and no effect for a call made as a statement. The two overflow cases pass the
    // upper and the lower end of a 32-bit integer.
    const Fault faults[] = {
        {"{\"a\" + 1}\n", "0", "arithmetic on a string"},
        {"{\"a\" < 1}\n", "false", "comparison of a string"},
        {"{2147483647 + 1}\n", "0", "overflow"},
        {"{-2147483647 * 2}\n", "0", "overflow"},
        {"EXTERNAL SetValue(a, b)\n~ SetValue(1, 2)\nDone\n", "Done", "takes a string and a number"},
        {"EXTERNAL GetValue(a)\n{GetValue(3)}\n", "0", "takes a string"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.source);
        auto story = Compiled(fault.source);
        ASSERT_TRUE(story);
        Storage storage;
        storage.Bind(*story);
        // Starts only after compiling and loading, so the error found must come from the play
        // itself.
        Runtime::LogCapture log;
        EXPECT_EQ(Play(*story), std::vector<std::string>{fault.shown});
        EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, fault.logged)) << testing::PrintToString(log.Messages());
        // Arguments of the wrong type are caught before the bound function runs, so the game does
        // not see them.
        EXPECT_TRUE(storage.calls.empty());
    }
}

TEST(StoryFaults, ADivertLoopWithoutLinesEndsTheStory) {
    // The loop changes n on each pass but shows nothing, so a search for the next line would not
    // end by itself. "First" precedes the loop and must still be delivered.
    auto story = Compiled("VAR n = 0\nFirst\n-> spin\n=== spin ===\n~ n = n + 1\n-> spin\n");
    ASSERT_TRUE(story);
    Runtime::LogCapture log;
    EXPECT_EQ(story->Continue(), "First\n");
    EXPECT_FALSE(story->canContinue());
    EXPECT_TRUE(story->currentChoices().empty());
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Error, "without a line"));
}

TEST(StoryFaults, OutOfRangeChoicesAndContinuingAtTheEndAreIgnoredAndLogged) {
    auto story = Compiled("Pick\n* [A]\n  Chose A\n* [B]\n");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Continue(), "Pick\n");
    Runtime::LogCapture log;
    // With two choices the valid indices are 0 and 1, so these calls test just past the end and
    // just before the start.
    story->ChooseChoiceIndex(2);
    story->ChooseChoiceIndex(-1);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
    EXPECT_EQ(story->currentChoices().size(), 2u) << "the choices still wait";

    // The refused picks left the story where it was, so a valid one still leads into A.
    story->ChooseChoiceIndex(0);
    EXPECT_EQ(story->Continue(), "Chose A\n");
    EXPECT_FALSE(story->canContinue());
    log.Clear();
    // At the end Continue gives an empty string without even a line break. Index 0 is then out of
    // range as well, since no choices are left, which makes the second error.
    EXPECT_EQ(story->Continue(), "");
    story->ChooseChoiceIndex(0);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 2u);
}

TEST(StoryLoad, RefusesTextThatIsNotACompiledStoryAndSaysWhere) {
    // Expressions are lists in postfix order that must end with one value. [1, {"op": "+"}] offers
    // one value where + takes two, and [1, {"var": "x"}] leaves two. Paths count from 0, so
    // "root[0].line[0].eval[0]" is the first item of the first expression in the first statement.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not JSON"},
        {"[1]", "expected an object"},
        {R"({"narrative": 2, "root": []})", "narrative: expected the format version 1"},
        {R"({"narrative": 1})", "root: expected an array of statements"},
        {R"({"narrative": 1, "root": [{"say": []}]})", "root[0]: expected one of"},
        {R"({"narrative": 1, "root": [{"divert": "nowhere"}]})", "root[0].divert: expected a knot name"},
        {R"({"narrative": 1, "root": [{"line": [{"eval": [{"var": "x"}]}]}]})",
         "root[0].line[0].eval[0]: expected the name of a global"},
        {R"({"narrative": 1, "globals": {"x": 1}, "root": [{"do": [1, {"var": "x"}]}]})", "leaves 2 values"},
        {R"({"narrative": 1, "root": [{"do": [1, {"op": "+"}]}]})", "takes more values than the expression holds"},
        {R"({"narrative": 1, "root": [{"do": [{"op": "/"}]}]})", "unknown operator"},
        {R"({"narrative": 1, "externals": {"F": 1}, "root": [{"do": [{"call": "F", "args": 2}]}]})",
         "expected \"args\": 1"},
        {R"({"narrative": 1, "root": [], "knots": {"a": [{"choices": []}]}})",
         "knots.a[0].choices: expected a non-empty array"},
        {R"({"narrative": 1, "globals": {"x": 2.5}, "root": []})", "globals.x: expected an integer"},
    };
    for (const auto& [json, message] : cases) {
        SCOPED_TRACE(json);
        const auto story = Story::Load(json);
        ASSERT_FALSE(story.Ok());
        // The code is the same for each of these cases, so the message alone tells the faults
        // apart.
        EXPECT_EQ(story.code(), StoryStatus::Malformed);
        EXPECT_NE(story.message().find(message), std::string::npos) << story.message();
    }
}

} // namespace
