#include "platform/animation/AnimationCurve.h"

#include <gtest/gtest.h>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float t;
    float expected;
};

const float Infinity = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EvaluatesTheTable) {
    const CurveCase cases[] = {
        {"linear, before the first key", AnimationCurve::Linear(0, 0, 1, 10), -1.0f, 0.0f},
        {"linear, middle", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5.0f},
        {"linear, quarter", AnimationCurve::Linear(2, 10, 4, 0), 2.5f, 7.5f},
        {"linear, after the last key", AnimationCurve::Linear(0, 0, 1, 10), 3.0f, 10.0f},
        {"ease in-out, middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease in-out, quarter (smoothstep)", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"ease in-out, scaled", AnimationCurve::EaseInOut(0, 2, 2, 6), 0.5f, 2.625f},
        {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3.0f},
        {"hermite with a steep out tangent", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1.0f, 1.0f},
        {"hermite uses the in tangent of the right key", AnimationCurve({{0, 0, 0, 0}, {1, 1, 3, 0}}), 0.5f, 0.125f},
        {"step after an infinite out tangent", AnimationCurve({{0, 4, 0, Infinity}, {1, 8, 0, 0}}), 0.9f, 4.0f},
        {"step before an infinite in tangent", AnimationCurve({{0, 4, 0, 0}, {1, 8, Infinity, 0}}), 0.5f, 4.0f},
        {"picks the segment holding t", AnimationCurve({{0, 0, 0, 0}, {1, 10, 0, 0}, {2, 0, 0, 0}}), 1.5f, 5.0f},
        {"keys given out of order", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.25f, 2.5f},
        {"one key holds everywhere", AnimationCurve({{1, 7, 0, 0}}), -5.0f, 7.0f},
        {"no keys", AnimationCurve(), 0.5f, 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrderAndHitsTheKeys) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2.0f, 20.0f), 0);
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(Keyframe{1.0f, 5.0f, 1.0f, 1.0f}), 1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[2].time, 2.0f);
    for (const auto& key : curve.keys())
        EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
}

} // namespace
