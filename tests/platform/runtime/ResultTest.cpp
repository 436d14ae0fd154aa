/*
 * Checks Result, which carries a value or a failure code with a message, and Status, which carries
 * no value. Read plays a module's function and gives success or one of two failures according to
 * its flags. The tests look at what each outcome reports, how a failure moves to another value
 * type and what a failure can still keep. Misuse must throw instead of giving a default.
 */
#include "platform/runtime/Result.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Runtime {
namespace {

enum class ReadCode { Ok, NotFound, Malformed };

// A failure is built from code and message, while success converts from the bare value and gets
// the code Ok. The found flag is tested first, so it wins when both are false.
Result<std::vector<int>, ReadCode> Read(bool found, bool wellFormed) {
    if (!found)
        return {ReadCode::NotFound, "numbers.json: not found"};
    if (!wellFormed)
        return {ReadCode::Malformed, "numbers.json: expected an array"};
    return std::vector<int>{1, 2, 3};
}

TEST(Result, CarriesTheValueOrTheModulesCodeAndMessage) {
    auto ok = Read(true, true);
    ASSERT_TRUE(ok.Ok());
    EXPECT_TRUE(static_cast<bool>(ok));
    EXPECT_EQ(ok.code(), ReadCode::Ok);
    EXPECT_EQ(ok.message(), "");
    EXPECT_EQ(ok.value(), (std::vector<int>{1, 2, 3}));

    auto missing = Read(false, true);
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.code(), ReadCode::NotFound);
    EXPECT_EQ(missing.message(), "numbers.json: not found");
    EXPECT_EQ(missing.ValueOr({7}), std::vector<int>{7});

    auto bad = Read(true, false);
    EXPECT_EQ(bad.code(), ReadCode::Malformed);
}

TEST(Result, MisuseIsAProgrammingErrorThatSaysWhatToDo) {
    auto missing = Read(false, true);
    try {
        (void)missing.value();
        // Reached only if value() returned normally; without it, a missing exception would let the
        // test pass.
        FAIL() << "value() of a failure must throw";
    } catch (const std::logic_error& e) {
        // The message must hold both the advice and the failure's own text, so that the log also
        // tells what went wrong.
        EXPECT_NE(std::string(e.what()).find("check Ok() first"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("numbers.json: not found"), std::string::npos);
    }
    // The outer parentheses keep the comma between the template arguments from splitting the
    // macro's arguments. Ok is refused as the code of a failure, whatever the message says.
    EXPECT_THROW((void)(Result<int, ReadCode>(ReadCode::Ok, "fine")), std::invalid_argument);
}

TEST(Result, StatusHasNoValueAndFailuresPassBetweenValueTypes) {
    Status<> done;
    EXPECT_TRUE(done.Ok());
    Status<> failed(Failure::Failed, "disk full");
    EXPECT_EQ(failed.code(), Failure::Failed);

    // Code and message cross from a vector result to a string result; both sides share the same
    // code type.
    auto moved = Result<std::string, ReadCode>::FailureOf(Read(false, true));
    EXPECT_EQ(moved.code(), ReadCode::NotFound);
    EXPECT_EQ(moved.message(), "numbers.json: not found");
}

TEST(Result, AFailureMayKeepWhatWasMadeBeforeItFailed) {
    Result<std::vector<int>, ReadCode> partly(ReadCode::Malformed, "numbers.json: item 3 is not a number", {1, 2});
    EXPECT_FALSE(partly.Ok());
    EXPECT_EQ(partly.partial(), (std::vector<int>{1, 2}));
    EXPECT_THROW((void)partly.value(), std::logic_error) << "a kept value is still no success";
    EXPECT_EQ(partly.ValueOr({7}), std::vector<int>{7});
    // Comes last because reading through a moved object may empty it.
    EXPECT_EQ(std::move(partly).partial(), (std::vector<int>{1, 2}));

    EXPECT_TRUE(Read(false, true).partial().empty()) << "a failure that kept nothing has the default value";
    EXPECT_EQ(Read(true, true).partial(), (std::vector<int>{1, 2, 3})) << "a success's is its value";
    EXPECT_THROW((void)(Result<int, ReadCode>(ReadCode::Ok, "fine", 1)), std::invalid_argument);
}

} // namespace
} // namespace Runtime
