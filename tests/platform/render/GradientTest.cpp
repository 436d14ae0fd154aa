/*
 * Checks that gradients, two-valued colours and two-valued curves evaluate correctly and survive a
 * trip through JSON. The evaluation tests build values directly and compare colours within a small
 * tolerance. The JSON tests write a value, parse the dumped text into a default object and compare
 * what was read with the original. The failure tests feed malformed text and expect an error
 * message, with the target value left untouched.
 */
#include "platform/render/Gradient.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/MinMaxGradient.h"
#include "platform/runtime/Json.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Engine::Color;
using Engine::Render::Gradient;

// Compares by channel within 1e-5, because blended values such as 0.9166667 are rounded decimals
// that an exact comparison would reject.
void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Colour and alpha have separate key lists, so each blends on its own time scale. At 0.25 the
// colour is halfway from red at 0 to green at 0.5, while alpha has gone 0.05 of the 0.6 between
// its keys at 0.2 and 0.8, giving 1 - 0.05 / 0.6 = 0.9166667. The alpha inside the colour keys is
// 0 and must be ignored, or time 0 would not come out opaque.
TEST(GradientTest, ColourAndAlphaBlendBetweenTheirOwnKeysAndHoldBeyondTheEnds) {
    // Keys given out of order are sorted.
    const Gradient gradient(
        {{Engine::Color{0, 0, 1, 0}, 1.0f}, {Engine::Color{1, 0, 0, 0}, 0.0f}, {Engine::Color{0, 1, 0, 0}, 0.5f}},
        {{1.0f, 0.2f}, {0.0f, 0.8f}});
    struct Case {
        float time;
        Engine::Color expected;
    };
    const Case cases[] = {
        {-1.0f, {1, 0, 0, 1}},
        {0.0f, {1, 0, 0, 1}},
        {0.25f, {0.5f, 0.5f, 0, 0.9166667f}},
        {0.5f, {0, 1, 0, 0.5f}},
        {0.75f, {0, 0.5f, 0.5f, 0.0833333f}},
        {1.0f, {0, 0, 1, 0}},
        {2.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        // A failure inside ExpectColor is reported at the helper's own line, so the trace is what
        // tells which time was being evaluated.
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.expected);
    }
    // The key at 0 was passed second, so finding it in front shows that the stored list is sorted,
    // not just the lookup.
    EXPECT_EQ(gradient.colorKeys().front().time, 0.0f);
}

TEST(GradientTest, DefaultsToOpaqueWhiteAndRefusesEmptyKeys) {
    ExpectColor(Gradient().Evaluate(0.3f), {1, 1, 1, 1});
    Gradient gradient;
    // Either list being empty is refused, even when the other one is valid.
    EXPECT_THROW(gradient.SetKeys({}, {{1.0f, 0.0f}}), std::invalid_argument);
    EXPECT_THROW(gradient.SetKeys({{Engine::Color{}, 0.0f}}, {}), std::invalid_argument);
}

// The first argument of Evaluate is the time along a gradient and the second the blend between the
// two ends. A mode that lacks one of these inputs must ignore it, which is why the single-valued
// cases still pass 0.9.
TEST(MinMaxGradientTest, EachModePicksItsValue) {
    const Gradient redToBlue({{Engine::Color{1, 0, 0, 0}, 0.0f}, {Engine::Color{0, 0, 1, 0}, 1.0f}}, {{1.0f, 0.0f}});
    const Gradient black({{Engine::Color{0, 0, 0, 0}, 0.0f}}, {{0.0f, 0.0f}});
    ExpectColor(Engine::Render::MinMaxGradient(Engine::Color{0.2f, 0.3f, 0.4f, 1}).Evaluate(0.9f, 0.9f),
                {0.2f, 0.3f, 0.4f, 1});
    // Halfway from red to blue at time 0.5. The blend of 0.9 has no second gradient to act on.
    ExpectColor(Engine::Render::MinMaxGradient(redToBlue).Evaluate(0.5f, 0.9f), {0.5f, 0, 0.5f, 1});
    ExpectColor(
        Engine::Render::MinMaxGradient(Engine::Color{0, 0, 0, 0}, Engine::Color{1, 1, 1, 1}).Evaluate(0.0f, 0.25f),
        {0.25f, 0.25f, 0.25f, 0.25f});
    // Both gradients are evaluated at time 1 first, giving transparent black and opaque blue, and
    // those results are then blended by 0.5. That halves blue and alpha alike.
    ExpectColor(Engine::Render::MinMaxGradient(black, redToBlue).Evaluate(1.0f, 0.5f), {0, 0, 0.5f, 0.5f});
}

// Writes the value, reads the text back over `read` and writes that again.
template <class T> Runtime::Json Rewritten(const T& value, T& read) {
    Runtime::Json text;
    WriteJsonValue(text, value);
    std::string error;
    // Dumping to a string and parsing it again puts the printed form under test too, not only the
    // in-memory tree. The check is non-fatal because GoogleTest's ASSERT macros can't be used in a
    // function that returns a value.
    EXPECT_TRUE(ReadJsonValue(Runtime::Json::parse(Runtime::DumpJson(text)), read, error)) << error;
    Runtime::Json again;
    WriteJsonValue(again, read);
    // Writing the value that was read must give the same JSON, which catches a field the reader
    // drops even when the caller compares only a few properties.
    EXPECT_EQ(again, text);
    return text;
}

TEST(GradientFileTest, GradientsAndParticleColoursReadBackAsWritten) {
    using Engine::Render::MinMaxGradient;
    const Gradient fade({{Color{1, 0, 0, 1}, 0.0f}, {Color{0, 0, 1, 1}, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.8f}});
    Gradient gradient;
    Rewritten(fade, gradient);
    EXPECT_EQ(gradient, fade);

    const MinMaxGradient values[] = {MinMaxGradient(Color{0.2f, 0.3f, 0.4f, 1}), MinMaxGradient(fade),
                                     MinMaxGradient(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}),
                                     MinMaxGradient(Gradient(), fade)};
    // One value for each way of constructing a MinMaxGradient: one colour, one gradient, two
    // colours, two gradients.
    for (const auto& value : values) {
        MinMaxGradient read;
        Rewritten(value, read);
        EXPECT_EQ(read.mode, value.mode);
        // Blend 0 shows only the first end, so a second blend of 0.7 is needed to notice a lost or
        // swapped second colour or gradient.
        for (const float lerp : {0.0f, 0.7f})
            ExpectColor(read.Evaluate(0.5f, lerp), value.Evaluate(0.5f, lerp));
    }

    using Engine::Render::MinMaxCurve;
    for (const auto& value : {MinMaxCurve(2.5), MinMaxCurve(1.0, 3.0)}) {
        MinMaxCurve read;
        Rewritten(value, read);
        EXPECT_EQ(read.mode, value.mode);
        EXPECT_EQ(read.Evaluate(0.5f), value.Evaluate(0.5f));
    }
}

// Reading has to be all or nothing: on failure it returns false, fills in the error and leaves the
// target as it was. For gradients the message also carries the path to the bad entry, such as
// alphaKeys[0].alpha.
TEST(GradientFileTest, OtherShapesFailWithTheReasonAndLeaveTheValue) {
    const struct {
        const char* text;
        const char* error;
    } gradients[] = {
        {R"([1, 1, 1, 1])", "expected {\"colorKeys\""},
        {R"({"colorKeys": []})", "colorKeys: expected at least one key"},
        {R"({"alphaKeys": [{"alpha": "half"}]})", "alphaKeys[0].alpha"},
        {R"({"colorKeys": [{"color": [1, 0, 0]}]})", "colorKeys[0].color"},
    };
    for (const auto& c : gradients) {
        Gradient gradient;
        std::string error;
        EXPECT_FALSE(ReadJsonValue(Runtime::Json::parse(c.text), gradient, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(gradient, Gradient()) << c.text;
    }
    // In the last two texts the first end is a valid colour and only the second is bad, so a
    // reader that stored the first end before checking the second would be caught by the colour
    // check below.
    for (const char* text : {R"("red")", R"([[1, 0, 0, 1], {"colorKeys": []}])", R"([[1, 0, 0, 1], [1, 0]])"}) {
        Engine::Render::MinMaxGradient value(Color{0, 1, 0, 1});
        std::string error;
        EXPECT_FALSE(ReadJsonValue(Runtime::Json::parse(text), value, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        ExpectColor(value.color(), {0, 1, 0, 1});
    }
    // A curve is either one number or a pair of them. Each wrong shape, including a one-element
    // array and a pair with a string in it, gets the same message.
    for (const char* text : {R"("fast")", R"([1])", R"([1, "2"])", R"(null)"}) {
        Engine::Render::MinMaxCurve value(4.0);
        std::string error;
        EXPECT_FALSE(ReadJsonValue(Runtime::Json::parse(text), value, error)) << text;
        EXPECT_NE(error.find("expected a number or [min, max]"), std::string::npos) << text << ": " << error;
        EXPECT_EQ(value.constant(), 4.0);
    }
}

} // namespace
