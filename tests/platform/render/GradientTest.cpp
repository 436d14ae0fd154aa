#include "platform/render/Gradient.h"
#include "platform/render/MinMaxGradient.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Color;
using Engine::Render::Gradient;

void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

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
        SCOPED_TRACE(c.time);
        ExpectColor(gradient.Evaluate(c.time), c.expected);
    }
    EXPECT_EQ(gradient.colorKeys().front().time, 0.0f);
}

TEST(GradientTest, DefaultsToOpaqueWhiteAndRefusesEmptyKeys) {
    ExpectColor(Gradient().Evaluate(0.3f), {1, 1, 1, 1});
    Gradient gradient;
    EXPECT_THROW(gradient.SetKeys({}, {{1.0f, 0.0f}}), std::invalid_argument);
    EXPECT_THROW(gradient.SetKeys({{Engine::Color{}, 0.0f}}, {}), std::invalid_argument);
}

TEST(MinMaxGradientTest, EachModePicksItsValue) {
    const Gradient redToBlue({{Engine::Color{1, 0, 0, 0}, 0.0f}, {Engine::Color{0, 0, 1, 0}, 1.0f}}, {{1.0f, 0.0f}});
    const Gradient black({{Engine::Color{0, 0, 0, 0}, 0.0f}}, {{0.0f, 0.0f}});
    ExpectColor(Engine::Render::MinMaxGradient(Engine::Color{0.2f, 0.3f, 0.4f, 1}).Evaluate(0.9f, 0.9f),
                {0.2f, 0.3f, 0.4f, 1});
    ExpectColor(Engine::Render::MinMaxGradient(redToBlue).Evaluate(0.5f, 0.9f), {0.5f, 0, 0.5f, 1});
    ExpectColor(
        Engine::Render::MinMaxGradient(Engine::Color{0, 0, 0, 0}, Engine::Color{1, 1, 1, 1}).Evaluate(0.0f, 0.25f),
        {0.25f, 0.25f, 0.25f, 0.25f});
    ExpectColor(Engine::Render::MinMaxGradient(black, redToBlue).Evaluate(1.0f, 0.5f), {0, 0, 0.5f, 0.5f});
}

} // namespace
