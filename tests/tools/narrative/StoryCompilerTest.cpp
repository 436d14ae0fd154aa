/*
 * Fixes what the story compiler reports for bad scripts and what it writes for good ones. Scripts
 * are passed as text with a file name that is used only in messages here, so no files are needed.
 * A refused script gives a message that leads with the file and, where one is known, the line; an
 * accepted one gives JSON that the runtime's Story::Load must take.
 */
#include "tools/narrative/StoryCompiler.h"

#include "platform/narrative/Story.h"

#include <gtest/gtest.h>

using Tools::Narrative::CompileStatus;
using Tools::Narrative::CompileStory;

namespace {

TEST(StoryCompiler, NamesTheFileAndLineOfWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"Hi\n~ x = 1\n", "story.txt:2: unknown variable 'x'"},
        {"Hi {y}\n", "story.txt:1: unknown variable 'y'"},
        {"~ Foo()\n", "story.txt:1: unknown function 'Foo'"},
        {"EXTERNAL SetValue(name, value)\n~ SetValue(\"a\")\n", "story.txt:2: 'SetValue' takes 2 arguments, given 1"},
        {"Hi\n\n-> nowhere\n", "story.txt:3: no knot named 'nowhere'"},
        {"VAR a = 1\nVAR a = 2\n", "story.txt:2: the variable 'a' is declared again (first on line 1)"},
        {"VAR a = 1 + 1\n", "story.txt:1: a variable starts as a number"},
        {"=== a ===\n=== a ===\n", "story.txt:2: the knot 'a' is declared again"},
        {"=== two words ===\n", "story.txt:1: a knot's name is one word"},
        {"VAR a = 1\n{ a:\n  Hi\n=== k ===\n",
         "story.txt:2: the condition block is not closed with '}' before the end"},
        {"* [A]\n  { true:\n  Hi\n* [B]\n}\n", "story.txt:2: the condition block is not closed with '}' before line 4"},
        {"Hi\n- else:\n", "story.txt:2: '- else:' outside a condition block"},
        {"Hi\n}\n", "story.txt:2: '}' closes no condition block"},
        {"* [A]\n*** [B]\n", "story.txt:2: too many marks: at most 2 here"},
        {"- - Hi\n", "story.txt:1: too many marks: at most 1 here"},
        {"*+ [A]\n", "story.txt:1: a choice's marks are all '*' or all '+'"},
        {"* []\n", "story.txt:1: a choice needs text to show"},
        {"* [A\n", "story.txt:1: the '[' is not closed with ']'"},
        {"Hi {1 + 2\n", "story.txt:1: expected '}' or ':'"},
        {"Hi {true: a | b\n", "story.txt:1: the '{' is not closed with '}'"},
        {"Hi }\n", "story.txt:1: '}' without its '{'"},
        {"VAR a = 1\n~ a + 1\n", "story.txt:2: a '~' line assigns a variable or calls a function"},
        {"{2147483648}\n", "story.txt:1: the number is too large"},
        {"Hi {\"open}\n", "story.txt:1: the string is not closed"},
        {"#lonely\n", "story.txt:1: tags need a line of text"},
        {"Hi -> \n", "story.txt:1: expected a knot name or END after '->'"},
        {"Hi -> a b\n=== a ===\n", "story.txt:1: expected '#' tags or the end of the line"},
        {"Hi\\", "story.txt:1: a backslash ends the line"},
        {"{((((((((((((((((((((((((((((((((((1))))))))))))))))))))))))))))))))))}\n",
         "story.txt:1: the expression is nested too deeply"},
    };
    for (const auto& [source, message] : cases) {
        SCOPED_TRACE(source);
        const auto compiled = CompileStory(source, "story.txt");
        ASSERT_FALSE(compiled.Ok());
        EXPECT_EQ(compiled.code(), CompileStatus::Invalid);
        // Only the start is compared, so the compiler may add detail after the expected text.
        EXPECT_TRUE(compiled.message().starts_with(message)) << compiled.message();
    }
}

TEST(StoryCompiler, RefusesNestingTheRuntimeCouldNotLoad) {
    std::string source;
    // Forty levels are within the compiler's own nesting limit, yet the JSON they produce is too
    // deep for the runtime. That shows up only when the finished story is loaded, so the message
    // names the file but no line.
    for (int i = 0; i < 40; ++i)
        source += "{ true:\n";
    source += "Deep\n";
    for (int i = 0; i < 40; ++i)
        source += "}\n";
    const auto compiled = CompileStory(source, "story.txt");
    ASSERT_FALSE(compiled.Ok());
    EXPECT_TRUE(compiled.message().starts_with("story.txt: the compiled story does not load")) << compiled.message();

    std::string deeper;
    for (int i = 0; i < 10000; ++i)
        deeper += "{ true:\n";
    const auto refused = CompileStory(deeper, "story.txt");
    ASSERT_FALSE(refused.Ok());
    EXPECT_TRUE(refused.message().starts_with("story.txt:65: blocks and choices are nested too deeply"))
        << refused.message();
}

TEST(StoryCompiler, WritesOneLineOfJsonThatLoadsWhateverTheLineEndings) {
    const auto unix = CompileStory("VAR a = -1\n=== k ===\nLine {a} #t\n", "story.txt");
    // The same script with a UTF-8 byte order mark and CRLF endings. The \xBF escape ends where it
    // should because 'V' is no hex digit; a script starting with A to F would need the literal
    // split there.
    const auto windows = CompileStory("\xEF\xBB\xBFVAR a = -1\r\n=== k ===\r\nLine {a} #t\r\n", "story.txt");
    ASSERT_TRUE(unix.Ok()) << unix.message();
    ASSERT_TRUE(windows.Ok()) << windows.message();
    EXPECT_EQ(unix.value(), windows.value());
    EXPECT_TRUE(unix.value().ends_with("}\n"));
    // The first newline is also the last character, so the JSON has no line break inside it.
    EXPECT_EQ(unix.value().find('\n'), unix.value().size() - 1);
    EXPECT_TRUE(Engine::Narrative::Story::Load(unix.value()).Ok());
}

} // namespace
